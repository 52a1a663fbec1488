// The real program in real terminals that show pixels on a virtual X display,
// read back with screenshots: xterm as a VT340 and mlterm (sixel graphics),
// and kitty (its own graphics protocol).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "console/console.h"
#include "pictures/colour_plane.h"
#include "pictures/display_render.h"
#include "pictures/pen_canvas.h"
#include "pictures/title_pictures.h"
#include "shell/program.h"
#include "support/scripted_backend.h"
#include "support/scripted_session.h"
#include "support/temporary_folder.h"

namespace arcwinder {
namespace {

namespace fs = std::filesystem;

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A program started for the test and ended with it.
class Child {
 public:
  // Runs `argv` with standard output to `output` and standard error to
  // `errors` ("" for /dev/null).
  Child(const std::vector<std::string>& argv, const std::string& output = {},
        const std::string& errors = {}) {
    pid_ = fork();
    if (pid_ == 0) {
      const int out =
          open(output.empty() ? "/dev/null" : output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, STDOUT_FILENO);
      const int error =
          open(errors.empty() ? "/dev/null" : errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(error, STDERR_FILENO);
      std::vector<char*> args;
      for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
  }
  ~Child() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // How the child ended ("exit status N", "signal N"), or nothing while it
  // runs.
  std::optional<std::string> ended() {
    if (pid_ <= 0) return "not started";
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
    pid_ = -1;
    return WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                             : "signal " + std::to_string(WTERMSIG(status));
  }

 private:
  pid_t pid_ = -1;
};

// A P6 file as an image (comment lines in its header passed over).
std::optional<RgbImage> ReadPpm(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  auto token = [&in]() {
    std::string word;
    while (in && word.empty()) {
      const int ch = in.get();
      if (ch == '#') {
        std::string comment;
        std::getline(in, comment);
      } else if (ch != EOF && !std::isspace(ch)) {
        word += static_cast<char>(ch);
        while (in && !std::isspace(in.peek()) && in.peek() != EOF)
          word += static_cast<char>(in.get());
      } else if (ch == EOF) {
        break;
      }
    }
    return word;
  };
  const std::string magic = token();
  const int width = std::atoi(token().c_str());
  const int height = std::atoi(token().c_str());
  const int most = std::atoi(token().c_str());
  if (magic != "P6" || most != 255 || width <= 0 || height <= 0) return std::nullopt;
  in.get();
  RgbImage image;
  image.width_px = width;
  image.height_px = height;
  image.rgb.resize(static_cast<size_t>(width) * height * 3);
  in.read(reinterpret_cast<char*>(image.rgb.data()),
          static_cast<std::streamsize>(image.rgb.size()));
  if (!in) return std::nullopt;
  return image;
}

long Differing(const RgbImage& a, const RgbImage& b) {
  if (a.width_px != b.width_px || a.height_px != b.height_px) return -1;
  long differing = 0;
  for (size_t i = 0; i < a.rgb.size(); i += 3) {
    if (std::memcmp(&a.rgb[i], &b.rgb[i], 3) != 0) ++differing;
  }
  return differing;
}

// How a terminal is started: its command line up to the program it runs
// (which follows as "sh -c ..."), the class of its window (to find the
// window), and variables of its own.
struct TerminalCommand {
  std::vector<std::string> command;
  std::string window_class;
  std::vector<std::string> environment = {};
};

// A size in screen pixels.
struct PixelSize {
  int width_px = 0;
  int height_px = 0;
};

// A terminal that shows pixels on a virtual X display (Xvfb), running the
// program from `folder` with `arguments`.
class TerminalSession {
 public:
  // `terminal` is how the terminal starts; nullopt for xterm as a VT340 in
  // the X fonts' 9 x 15 font (6 x 13 where they are not installed, with room
  // for 640 pixels) in `columns` x `rows`.
  TerminalSession(const fs::path& folder, std::optional<TerminalCommand> terminal, int columns,
                  int rows, const std::string& arguments = "")
      : folder_(folder) {
    const fs::path display_file = folder / "display.txt";
    xvfb_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                           "1600x1000x24", "-nolisten", "tcp"},
                  display_file.string());
    for (int i = 0; i < 100 && display_.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::ifstream in(display_file);
      std::string number;
      if (in >> number) display_ = ":" + number;
    }
    if (display_.empty()) return;
    if (!terminal) {
      // The font the real terminal would use; the built-in one (6 x 13)
      // where the X fonts are not installed, in a window wide enough for 640
      // pixels.
      font_9x15_ =
          std::system(
              ("xlsfonts -display " + display_ + " -fn 9x15 2>/dev/null | grep -q .").c_str()) == 0;
      if (!font_9x15_) columns = std::max(columns, 110);
      terminal = TerminalCommand{
          .command = {"xterm", "-ti", "vt340", "-fn", font_9x15_ ? "9x15" : "fixed", "-b", "0",
                      "-bw", "0", "-geometry",
                      std::to_string(columns) + "x" + std::to_string(rows) + "+0+0", "-e"},
          .window_class = "XTerm"};
    }
    window_class_ = terminal->window_class;
    std::vector<std::string> command = {"env",
                                        "-u",
                                        "TMUX",
                                        "-u",
                                        "STY",
                                        "-u",
                                        "ARCWINDER_GRAPHICS",
                                        "DISPLAY=" + display_,
                                        "LC_ALL=C.UTF-8"};
    command.insert(command.end(), terminal->environment.begin(), terminal->environment.end());
    command.insert(command.end(), terminal->command.begin(), terminal->command.end());
    command.insert(command.end(),
                   {"sh", "-c", "cd '" + folder.string() + "' && exec ./arcwinder " + arguments});
    terminal_.emplace(command, "", (folder / "terminal-errors.txt").string());
  }

  // Why the terminal shows no window: whether it has ended, and what it
  // said on its standard error.
  std::string terminalState() {
    std::string state = "the terminal ";
    const std::optional<std::string> ended = terminal_ ? terminal_->ended() : "not started";
    state += ended ? "ended (" + *ended + ")" : "still runs";
    std::ifstream in(folder_ / "terminal-errors.txt");
    std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (said.size() > 2000) said = said.substr(said.size() - 2000);
    if (!said.empty()) state += "; it said: " + said;
    return state;
  }

  bool started() const { return !display_.empty(); }
  bool xtermIn9x15() const { return font_9x15_; }

  // Waits up to `timeout_s` for the terminal's window to be shown.
  bool waitForWindow(double timeout_s) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_s);
    while (std::chrono::steady_clock::now() < end) {
      if (xdotool("search --onlyvisible --class '" + window_class_ + "'")) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
  }

  // The terminal window's size, as the X server has it.
  std::optional<PixelSize> windowSize() {
    const fs::path answer = folder_ / "geometry.txt";
    if (!xdotool(
            "search --onlyvisible --class '" + window_class_ + "' getwindowgeometry --shell %1",
            answer)) {
      return std::nullopt;
    }
    std::ifstream in(answer);
    PixelSize size;
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("WIDTH=")) size.width_px = std::atoi(line.c_str() + 6);
      if (line.starts_with("HEIGHT=")) size.height_px = std::atoi(line.c_str() + 7);
    }
    if (size.width_px <= 0 || size.height_px <= 0) return std::nullopt;
    return size;
  }

  // Resizes the terminal's window, as a window manager would for the user.
  bool resize(PixelSize size) {
    return xdotool("search --onlyvisible --class '" + window_class_ + "' windowsize %@ " +
                   std::to_string(size.width_px) + " " + std::to_string(size.height_px));
  }

  // The top-left part of the screen, where the text area begins.
  std::optional<RgbImage> screenshot(int width_px, int height_px) {
    const fs::path shot = folder_ / "shot.xwd";
    const fs::path part = folder_ / "shot.ppm";
    fs::remove(part);
    const std::string command = "xwd -display " + display_ + " -root -silent -out '" +
                                shot.string() + "' && convert '" + shot.string() + "' -crop " +
                                std::to_string(width_px) + "x" + std::to_string(height_px) +
                                "+0+0 +repage -depth 8 'ppm:" + part.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    return ReadPpm(part);
  }

  // Types `keys` (xdotool's key names, such as "7" or "Return") into the
  // terminal, the pointer over its window, which has the keyboard then.
  bool type(const std::vector<std::string>& keys) {
    std::string command = "mousemove 20 20 sleep 0.1";
    for (const std::string& key : keys) command += " key --delay 60 " + key + " sleep 0.3";
    return xdotool(command);
  }

  // Takes screenshots of the top-left width_px x height_px until one is one
  // of the pictures that `expected` gives for the second it was taken in,
  // or `timeout_s` pass: the fewest pixels that differed (-1: no shot).
  long waitForPicture(int width_px, int height_px,
                      const std::function<std::vector<RgbImage>(std::time_t)>& expected,
                      double timeout_s) {
    long differing = -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_s);
    while (differing != 0 && std::chrono::steady_clock::now() < end) {
      const std::time_t before = std::time(nullptr);
      const std::optional<RgbImage> shot = screenshot(width_px, height_px);
      const std::time_t after = std::time(nullptr);
      if (shot && before == after) {
        for (const RgbImage& picture : expected(before)) {
          const long off = Differing(*shot, picture);
          if (off >= 0 && (differing < 0 || off < differing)) differing = off;
          if (off == 0) break;
        }
      }
      if (differing != 0) std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    return differing;
  }

 private:
  // Runs xdotool on the display with `arguments`, its output to `output`
  // ("" for none); whether it succeeded.
  bool xdotool(const std::string& arguments, const fs::path& output = {}) {
    const std::string out = output.empty() ? "/dev/null" : "'" + output.string() + "'";
    return std::system(
               ("DISPLAY=" + display_ + " xdotool " + arguments + " >" + out + " 2>/dev/null")
                   .c_str()) == 0;
  }

  fs::path folder_;
  std::string display_;
  std::string window_class_;
  bool font_9x15_ = false;
  std::optional<Child> xvfb_;
  std::optional<Child> terminal_;
};

// The program on the scripted back end with the display setting 2, started
// at `start`, with `keys` typed (by virtual seconds), until it has waited
// for a key with none left for a while (its opening pauses pass on their
// own): the screen then.
struct ScriptedRun {
  testing::ScriptedSession session;
  explicit ScriptedRun(const LocalTime& start,
                       const std::vector<std::pair<double, std::string>>& keys = {}) {
    session.files.add("KSCRSET.CHR", "2\r\n");
    session.backend.setStartTime(start);
    session.backend.setIdleLimit(30);
    for (const auto& [at_s, typed] : keys) session.backend.typeAt(at_s, typed);
    try {
      RunProgramOn(session.console);
    } catch (const ScriptEnded&) {
    }
  }
  std::string clock() const { return session.textAt(5, 71, 8); }
  // The screen at width_px x height_px, as the presenter scales it.
  RgbImage picture(int width_px, int height_px) const {
    return RenderPlane(ShownPlane(session.console.model(), width_px, height_px));
  }
};

// Seconds of a clock text "hh:mm:ss".
int ClockSeconds(const std::string& clock) {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  std::sscanf(clock.c_str(), "%d:%d:%d", &hours, &minutes, &seconds);
  return hours * 3600 + minutes * 60 + seconds;
}

LocalTime AsLocalTime(const std::tm& parts) {
  return LocalTime{.year = parts.tm_year + 1900,
                   .month = parts.tm_mon + 1,
                   .day = parts.tm_mday,
                   .hour = parts.tm_hour,
                   .minute = parts.tm_min,
                   .second = parts.tm_sec,
                   .hundredths = 0};
}

// The menu as the program draws it when its clock shows `wall` (local time
// fields counted as seconds since 1970), at width_px x height_px.
RgbImage MenuShowing(std::time_t wall, int width_px, int height_px) {
  // How long the program takes from its start to its menu, in virtual time:
  // the clock of a run started at `wall`, less `wall`.
  std::tm parts{};
  gmtime_r(&wall, &parts);
  const ScriptedRun trial(AsLocalTime(parts));
  const int start_s = parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec;
  const int to_menu_s = (ClockSeconds(trial.clock()) - start_s + 86400) % 86400;
  const std::time_t begin = wall - to_menu_s;
  gmtime_r(&begin, &parts);
  const ScriptedRun run(AsLocalTime(parts));
  return run.picture(width_px, height_px);
}

// The menus the clock may show at a screenshot taken at `now`: this second's
// or the one before (the clock is redrawn when the second has changed).
std::vector<RgbImage> MenusAround(std::time_t now, int width_px, int height_px) {
  std::tm wall{};
  localtime_r(&now, &wall);
  const std::time_t wall_as_utc = timegm(&wall);
  return {MenuShowing(wall_as_utc, width_px, height_px),
          MenuShowing(wall_as_utc - 1, width_px, height_px)};
}

// A copy of the run directory with the display setting 2, removed at the end.
class RunCopy {
 public:
  RunCopy() { folder_.copyRunDirectory("2"); }
  const fs::path& path() const { return folder_.path(); }

 private:
  testing::TemporaryFolder folder_{"pixels"};
};

std::optional<std::string> MissingProgram(const std::vector<std::string>& programs) {
  for (const std::string& program : programs) {
    if (!OnPath(program)) return program;
  }
  return std::nullopt;
}

// A real terminal for the end-to-end picture test: what it needs installed,
// how it starts (nullopt: xterm as a VT340), how long its window may take to
// show (and why the test is skipped when it does not, where that is no
// fault of the program; nullptr: a failure), and the size of the 640 x 200
// picture in its first window of 80 x 25 cells and once the window is
// enlarged to 1440 x 900 pixels.
struct RealTerminal {
  const char* name;
  std::vector<std::string> programs;
  std::optional<TerminalCommand> command;
  // How long its window may take to show: a loaded machine (the sanitizer
  // build's tests running beside it) is slow to start an X client.
  double window_within_s;
  const char* slow_start = nullptr;
  PixelSize picture;
  PixelSize enlarged;
};

const PixelSize kEnlargedWindow{.width_px = 1440, .height_px = 900};

// The title picture, as the snapshot renderer draws it at `size`.
RgbImage TitlePicture(PixelSize size) {
  testing::ScriptedSession title;
  PenCanvas canvas(title.console);
  MonoTitlePicture(canvas);
  return RenderPlane(ShownPlane(title.console.model(), size.width_px, size.height_px));
}

// The program in the terminal, from its start, pixel for pixel against the
// snapshot renderer: the title picture (drawn element by element), the
// graphics menu, the menu again two clock ticks later, a calculation (the
// coil voltage: three prompts answered, its result and question), the same
// after the window is enlarged and after it is shrunk back, and Escape at a
// calculation's first prompt, which returns to the menu.
void ShowsEveryScreenPixelForPixel(const RealTerminal& terminal, TerminalSession& session) {
  const std::string name = terminal.name;
  ASSERT_TRUE(session.started()) << "Xvfb did not start";
  if (!session.waitForWindow(terminal.window_within_s)) {
    if (terminal.slow_start != nullptr) {
      GTEST_SKIP() << name << " showed no window within " << terminal.window_within_s << " s ("
                   << terminal.slow_start << ")";
    }
    FAIL() << name << " showed no window within " << terminal.window_within_s << " s; "
           << session.terminalState();
  }
  const PixelSize picture = terminal.picture;
  auto menus = [](PixelSize size) {
    return [size](std::time_t now) { return MenusAround(now, size.width_px, size.height_px); };
  };
  auto only = [](const RgbImage& image) {
    return [&image](std::time_t) { return std::vector<RgbImage>{image}; };
  };
  const RgbImage title = TitlePicture(picture);
  EXPECT_EQ(session.waitForPicture(picture.width_px, picture.height_px, only(title), 40), 0)
      << "pixels of the title picture that differ in " << name;
  EXPECT_EQ(session.waitForPicture(picture.width_px, picture.height_px, menus(picture), 40), 0)
      << "pixels of the graphics menu that differ in " << name;
  // The clock is redrawn each second: twice more.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  EXPECT_EQ(session.waitForPicture(picture.width_px, picture.height_px, menus(picture), 10), 0)
      << "pixels of the menu two clock ticks later that differ in " << name;

  ASSERT_TRUE(session.type({"7", "Return", "1", "0", "Return", "2", "Return", "3", "Return"}))
      << "xdotool could not type";
  const ScriptedRun calculation(LocalTime{.year = 1995, .month = 3, .day = 7},
                                {{20, "7\r"}, {22, "10\r2\r3\r"}});
  const RgbImage result = calculation.picture(picture.width_px, picture.height_px);
  EXPECT_EQ(session.waitForPicture(picture.width_px, picture.height_px, only(result), 20), 0)
      << "pixels of the calculation that differ in " << name;

  const std::optional<PixelSize> window = session.windowSize();
  ASSERT_TRUE(window) << "no window of " << name << " found";
  ASSERT_TRUE(session.resize(kEnlargedWindow)) << "xdotool could not resize the window";
  const PixelSize enlarged = terminal.enlarged;
  const RgbImage enlarged_result = calculation.picture(enlarged.width_px, enlarged.height_px);
  EXPECT_EQ(
      session.waitForPicture(enlarged.width_px, enlarged.height_px, only(enlarged_result), 20), 0)
      << "pixels of the calculation that differ in the enlarged window of " << name;
  ASSERT_TRUE(session.resize(*window)) << "xdotool could not resize the window";
  EXPECT_EQ(session.waitForPicture(picture.width_px, picture.height_px, only(result), 20), 0)
      << "pixels of the calculation that differ in the window of " << name << " shrunk back";

  // No other calculation; the coil voltage's first prompt, then Escape.
  ASSERT_TRUE(session.type({"n", "7", "Return"})) << "xdotool could not type";
  const ScriptedRun prompt(LocalTime{.year = 1995, .month = 3, .day = 7}, {{20, "7\r"}});
  const RgbImage first_prompt = prompt.picture(picture.width_px, picture.height_px);
  EXPECT_EQ(session.waitForPicture(picture.width_px, picture.height_px, only(first_prompt), 20), 0)
      << "pixels of the calculation's first prompt that differ in " << name;
  ASSERT_TRUE(session.type({"Escape"})) << "xdotool could not type";
  EXPECT_EQ(session.waitForPicture(picture.width_px, picture.height_px, menus(picture), 20), 0)
      << "pixels of the menu after Escape that differ in " << name;
}

TEST(PixelTerminal, XtermAsVt340ShowsEveryScreenPixelForPixel) {
  const RealTerminal xterm{.name = "xterm",
                           .programs = {"Xvfb", "xterm", "xdotool", "xwd", "convert"},
                           .command = std::nullopt,
                           .window_within_s = 60,
                           // Its 9 x 15 cells leave no room for the rows
                           // doubled in 80 x 25; enlarged, it takes images of
                           // up to 1000 x 1000.
                           .picture = {640, 200},
                           .enlarged = {640, 400}};
  if (const auto missing = MissingProgram(xterm.programs)) {
    GTEST_SKIP() << *missing << " is not installed";
  }
  const RunCopy folder;
  ASSERT_FALSE(folder.path().empty());
  TerminalSession session(folder.path(), xterm.command, 80, 25);
  ShowsEveryScreenPixelForPixel(xterm, session);
}

// In a window of 156 x 58 cells of 9 x 15 pixels the menu would be scaled to
// 1280 x 800, more than xterm takes (1000 x 1000 unless set, and no more than
// its window): the picture stays within what xterm answers it takes.
TEST(PixelTerminal, XtermInALargeWindowShowsTheMenuWithinItsLargestImage) {
  if (const auto missing = MissingProgram({"Xvfb", "xterm", "xwd", "convert"})) {
    GTEST_SKIP() << *missing << " is not installed";
  }
  const RunCopy folder;
  ASSERT_FALSE(folder.path().empty());
  TerminalSession xterm(folder.path(), std::nullopt, 156, 58, "--no-intro");
  ASSERT_TRUE(xterm.started()) << "Xvfb did not start";
  if (!xterm.xtermIn9x15()) GTEST_SKIP() << "the 9 x 15 font is not installed";
  EXPECT_EQ(xterm.waitForPicture(
                640, 400, [](std::time_t now) { return MenusAround(now, 640, 400); }, 40),
            0)
      << "pixels of the graphics menu that differ";
}

// mlterm puts each sixel image in place of the text cells it covers: the
// title picture, drawn element by element, and every screen after it still
// end pixel for pixel. Its cells (10 x 19 with its own font) give the 640 x
// 200 picture its rows doubled in 80 x 25, and twice that enlarged.
TEST(PixelTerminal, MltermShowsEveryScreenPixelForPixel) {
  const RealTerminal mlterm{
      .name = "mlterm",
      .programs = {"Xvfb", "mlterm", "xdotool", "xwd", "convert"},
      .command = TerminalCommand{.command = {"mlterm", "--sb=false", "--border=0", "-g",
                                             "80x25+0+0", "-e"},
                                 .window_class = "mlterm"},
      .window_within_s = 60,
      .picture = {640, 400},
      .enlarged = {1280, 800}};
  if (const auto missing = MissingProgram(mlterm.programs)) {
    GTEST_SKIP() << *missing << " is not installed";
  }
  const RunCopy folder;
  ASSERT_FALSE(folder.path().empty());
  TerminalSession session(folder.path(), mlterm.command, 80, 25);
  ShowsEveryScreenPixelForPixel(mlterm, session);
}

// kitty shows the pictures by its own graphics protocol and has the
// progressive keyboard protocol, which the program turns on (its Escape at
// the calculation's prompt comes whole) and off again at its end: kitty's
// record of the bytes the program sent holds both. kitty draws with OpenGL,
// here Mesa's software renderer on the virtual display.
TEST(PixelTerminal, KittyShowsEveryScreenPixelForPixelWithTheKeyboardProtocol) {
  const RunCopy folder;
  ASSERT_FALSE(folder.path().empty());
  const fs::path sent = folder.path() / "kitty-bytes";
  const RealTerminal kitty{
      .name = "kitty",
      .programs = {"Xvfb", "kitty", "xdotool", "xwd", "convert"},
      .command =
          TerminalCommand{
              .command = {"kitty", "--config", "NONE", "--dump-bytes", sent.string(), "-o",
                          "font_family=DejaVu Sans Mono", "-o", "font_size=11", "-o",
                          "window_padding_width=0", "-o", "initial_window_width=80c", "-o",
                          "initial_window_height=25c", "-o", "remember_window_size=no", "-o",
                          "linux_display_server=x11"},
              .window_class = "kitty",
              .environment = {"LIBGL_ALWAYS_SOFTWARE=1"}},
      .window_within_s = 20,
      .slow_start = "it needs OpenGL 3.3, here from Mesa's software renderer",
      // Its 9 x 18 cells give the rows doubled in 80 x 25, and twice that
      // enlarged.
      .picture = {640, 400},
      .enlarged = {1280, 800}};
  if (const auto missing = MissingProgram(kitty.programs)) {
    GTEST_SKIP() << *missing << " is not installed";
  }
  TerminalSession session(folder.path(), kitty.command, 80, 25);
  ShowsEveryScreenPixelForPixel(kitty, session);
  if (HasFatalFailure() || IsSkipped()) return;

  // The program ends (11, then any key at the end screens) and kitty with it.
  ASSERT_TRUE(session.type({"1", "1", "Return"})) << "xdotool could not type";
  auto bytes = [&sent] {
    std::ifstream in(sent, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  for (int attempt = 0; attempt < 20 && bytes().find("\x1b[?1049l") == std::string::npos;
       ++attempt) {
    session.type({"x"});
  }
  const std::string output = bytes();
  const std::string on = "\x1b[>1u";
  const std::string off = "\x1b[<u";
  const size_t probe = output.find("\x1b[?u");
  ASSERT_NE(probe, std::string::npos) << "no keyboard query in the probe";
  // On a loaded machine kitty may answer after the probe's half second, and
  // the program then runs without the protocol, as it should; the pushes and
  // pops themselves are checked against a scripted terminal elsewhere.
  if (output.find(on, probe) == std::string::npos) {
    EXPECT_EQ(output.find(off), std::string::npos) << "turned off without being turned on";
    GTEST_SKIP() << "kitty answered the keyboard query after the probe's deadline";
  }
  EXPECT_EQ(output.find(on, output.find(on) + 1), std::string::npos) << "turned on twice";
  ASSERT_NE(output.rfind(off), std::string::npos) << "the keyboard protocol was not turned off";
  EXPECT_GT(output.rfind(off), output.rfind(on));
  EXPECT_LT(output.rfind(off), output.rfind("\x1b[?1049l")) << "turned off after the screen went";
}

}  // namespace
}  // namespace arcwinder
