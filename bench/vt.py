"""A minimal terminal emulator: enough of xterm and screen to follow what the
program's screen writer sends (the terminfo strings of both), so the bench
knows the cells on the screen after every burst of output, and the cost model
of the byte floor.

Cells are (character, foreground, background, bold, blink, reverse). The
terminal's default colours are their own value, DEFAULT, apart from any
colour number: the program cannot know what they look like, so a screen in
grey on black has to be painted over an erased one. A blank cell shows only
its background: its foreground is kept as DEFAULT. Picture strings (sixel
DCS, kitty APC, iTerm2 OSC) pass over the cells.
"""

DEFAULT = -1
BLANK_ATTRS = (DEFAULT, DEFAULT, False, False, False)


class Screen:
    def __init__(self, rows, columns, bce=True):
        self.rows = rows
        self.columns = columns
        self.bce = bce  # erasing paints the current background
        self.reset()

    def reset(self):
        self.cells = [[(" ",) + BLANK_ATTRS for _ in range(self.columns)] for _ in range(self.rows)]
        self.row = 0
        self.column = 0
        self.wrap_pending = False
        self.fg = DEFAULT
        self.bg = DEFAULT
        self.bold = self.blink = self.reverse = False
        self.top = 0
        self.bottom = self.rows - 1
        self.saved = (0, 0)
        self._state = "ground"
        self._params = ""
        self._utf8 = b""
        self._utf8_left = 0
        self.last_char = " "

    # --- what the screen holds ---------------------------------------------
    def snapshot(self):
        return [list(row) for row in self.cells]

    def text(self):
        return "\n".join("".join(cell[0] for cell in row) for row in self.cells)

    def attrs(self):
        return (self.fg, self.bg, self.bold, self.blink, self.reverse)

    def cell(self, ch):
        """A printed cell; a blank shows only its background (and reverse)."""
        if ch == " " and not self.reverse:
            return (" ", DEFAULT, self.bg, False, False, False)
        return (ch,) + self.attrs()

    def blank(self):
        if self.bce:
            return (" ", DEFAULT, self.bg, False, False, False)
        return (" ",) + BLANK_ATTRS

    # --- input -------------------------------------------------------------
    def feed(self, data):
        for byte in data:
            state = self._state
            if state == "ground":
                if self._utf8_left:
                    self._utf8 += bytes([byte])
                    self._utf8_left -= 1
                    if self._utf8_left == 0:
                        self.put(self._utf8.decode("utf-8", "replace"))
                        self._utf8 = b""
                    continue
                if byte == 0x1B:
                    self._state = "escape"
                elif byte < 0x20 or byte == 0x7F:
                    self.control(byte)
                elif byte < 0x80:
                    self.put(chr(byte))
                elif byte >= 0xF0:
                    self._utf8, self._utf8_left = bytes([byte]), 3
                elif byte >= 0xE0:
                    self._utf8, self._utf8_left = bytes([byte]), 2
                elif byte >= 0xC0:
                    self._utf8, self._utf8_left = bytes([byte]), 1
            elif state == "escape":
                self.escape(byte)
            elif state == "csi":
                if 0x40 <= byte <= 0x7E:
                    self._state = "ground"
                    self.csi(self._params, chr(byte))
                else:
                    self._params += chr(byte)
            elif state == "charset":
                self._state = "ground"
            elif state == "osc":
                if byte == 0x07:
                    self._state = "ground"
                elif byte == 0x1B:
                    self._state = "osc_escape"
            elif state == "osc_escape":
                self._state = "ground" if byte == ord("\\") else "osc"
            elif state == "string":  # DCS, APC, PM, SOS: up to the string terminator
                if byte == 0x1B:
                    self._state = "string_escape"
            elif state == "string_escape":
                self._state = "ground" if byte == ord("\\") else "string"

    def control(self, byte):
        if byte == 0x0D:
            self.column = 0
            self.wrap_pending = False
        elif byte in (0x0A, 0x0B, 0x0C):
            self.index()
        elif byte == 0x08:
            if self.wrap_pending:
                self.wrap_pending = False
            elif self.column > 0:
                self.column -= 1
        elif byte == 0x09:
            self.column = min(self.columns - 1, (self.column // 8 + 1) * 8)
            self.wrap_pending = False

    def escape(self, byte):
        self._state = "ground"
        ch = chr(byte)
        if ch == "[":
            self._state = "csi"
            self._params = ""
        elif ch == "]":
            self._state = "osc"
        elif ch in "P_^X":
            self._state = "string"
        elif ch in "()*+":
            self._state = "charset"
        elif ch == "7":
            self.saved = (self.row, self.column)
        elif ch == "8":
            self.row, self.column = self.saved
            self.wrap_pending = False
        elif ch == "D":
            self.index()
        elif ch == "E":
            self.index()
            self.column = 0
        elif ch == "M":
            self.reverse_index()
        elif ch == "c":
            self.reset()

    def put(self, ch):
        if self.wrap_pending:
            self.wrap_pending = False
            self.column = 0
            self.index()
        self.cells[self.row][self.column] = self.cell(ch)
        self.last_char = ch
        if self.column == self.columns - 1:
            self.wrap_pending = True
        else:
            self.column += 1

    def index(self):
        self.wrap_pending = False
        if self.row == self.bottom:
            self.scroll_up(self.top, self.bottom, 1)
        elif self.row < self.rows - 1:
            self.row += 1

    def reverse_index(self):
        self.wrap_pending = False
        if self.row == self.top:
            self.scroll_down(self.top, self.bottom, 1)
        elif self.row > 0:
            self.row -= 1

    def scroll_up(self, top, bottom, n):
        for _ in range(n):
            del self.cells[top]
            self.cells.insert(bottom, [self.blank()] * self.columns)

    def scroll_down(self, top, bottom, n):
        for _ in range(n):
            del self.cells[bottom]
            self.cells.insert(top, [self.blank()] * self.columns)

    def csi(self, params, final):
        private = params.startswith("?") or params.startswith(">")
        body = params.lstrip("?>=")
        numbers = [int(p) if p.isdigit() else 0 for p in body.split(";")] if body else []

        def arg(i, default=1):
            value = numbers[i] if i < len(numbers) else 0
            return value if value else default

        if private:
            if final in "hl" and 1049 in numbers:
                if final == "h":
                    self.cells = [[(" ",) + BLANK_ATTRS for _ in range(self.columns)] for _ in range(self.rows)]
            return
        if final not in "b":
            self.wrap_pending = False
        if final in "Hf":
            self.row = min(arg(0), self.rows) - 1
            self.column = min(arg(1), self.columns) - 1
        elif final == "A":
            self.row = max(self.top if self.row >= self.top else 0, self.row - arg(0))
        elif final == "B":
            self.row = min(self.bottom if self.row <= self.bottom else self.rows - 1, self.row + arg(0))
        elif final == "C":
            self.column = min(self.columns - 1, self.column + arg(0))
        elif final == "D":
            self.column = max(0, self.column - arg(0))
        elif final in "G`":
            self.column = min(arg(0), self.columns) - 1
        elif final == "d":
            self.row = min(arg(0), self.rows) - 1
        elif final == "J":
            mode = numbers[0] if numbers else 0
            rows = range(self.row + 1, self.rows) if mode == 0 else range(0, self.row) if mode == 1 else range(self.rows)
            for r in rows:
                self.cells[r] = [self.blank()] * self.columns
            if mode == 0:
                self.erase_line(self.column, self.columns)
            elif mode == 1:
                self.erase_line(0, self.column + 1)
        elif final == "K":
            mode = numbers[0] if numbers else 0
            if mode == 0:
                self.erase_line(self.column, self.columns)
            elif mode == 1:
                self.erase_line(0, self.column + 1)
            else:
                self.erase_line(0, self.columns)
        elif final == "X":
            self.erase_line(self.column, min(self.columns, self.column + arg(0)))
        elif final == "@":
            n = arg(0)
            row = self.cells[self.row]
            self.cells[self.row] = (row[: self.column] + [self.blank()] * n + row[self.column :])[: self.columns]
        elif final == "P":
            n = arg(0)
            row = self.cells[self.row]
            self.cells[self.row] = row[: self.column] + row[self.column + n :] + [self.blank()] * n
            self.cells[self.row] = self.cells[self.row][: self.columns]
        elif final == "L":
            if self.top <= self.row <= self.bottom:
                self.scroll_down(self.row, self.bottom, min(arg(0), self.bottom - self.row + 1))
            self.column = 0
        elif final == "M":
            if self.top <= self.row <= self.bottom:
                self.scroll_up(self.row, self.bottom, min(arg(0), self.bottom - self.row + 1))
            self.column = 0
        elif final == "S":
            self.scroll_up(self.top, self.bottom, arg(0))
        elif final == "T":
            self.scroll_down(self.top, self.bottom, arg(0))
        elif final == "r":
            self.top = arg(0) - 1
            self.bottom = min(arg(1, self.rows), self.rows) - 1
            self.row = self.column = 0
        elif final == "b":
            for _ in range(arg(0)):
                self.put(self.last_char)
        elif final == "m":
            self.sgr(numbers or [0])

    def erase_line(self, start, end):
        row = self.cells[self.row]
        for c in range(start, end):
            row[c] = self.blank()

    def sgr(self, numbers):
        i = 0
        while i < len(numbers):
            p = numbers[i]
            if p == 0:
                self.fg, self.bg = DEFAULT, DEFAULT
                self.bold = self.blink = self.reverse = False
            elif p == 1:
                self.bold = True
            elif p == 22:
                self.bold = False
            elif p == 5:
                self.blink = True
            elif p == 25:
                self.blink = False
            elif p == 7:
                self.reverse = True
            elif p == 27:
                self.reverse = False
            elif 30 <= p <= 37:
                self.fg = p - 30
            elif 90 <= p <= 97:
                self.fg = p - 90 + 8
            elif p == 39:
                self.fg = DEFAULT
            elif 40 <= p <= 47:
                self.bg = p - 40
            elif 100 <= p <= 107:
                self.bg = p - 100 + 8
            elif p == 49:
                self.bg = DEFAULT
            elif p in (38, 48) and i + 2 < len(numbers) and numbers[i + 1] == 5:
                if p == 38:
                    self.fg = numbers[i + 2]
                else:
                    self.bg = numbers[i + 2]
                i += 2
            i += 1


# --- the byte floor ---------------------------------------------------------

def number_length(n):
    return len(str(n))


def move_cost(from_row, from_column, to_row, to_column, gap_bytes=None):
    """Fewest bytes that take the cursor from one cell to another (0-based),
    with the ANSI/xterm movements: CUP, CHA, VPA, CUU/CUD/CUF/CUB, CR, LF, BS,
    or (gap_bytes) rewriting the unchanged cells in between."""
    if (from_row, from_column) == (to_row, to_column):
        return 0
    if to_column == 0:
        cup = 3 + (number_length(to_row + 1) if to_row > 0 else 0)  # \e[rH
    else:
        cup = 4 + number_length(to_row + 1) + number_length(to_column + 1)  # \e[r;cH
    best = cup
    # Vertical part, keeping the column.
    dr = to_row - from_row
    if dr == 0:
        vertical = 0
    elif dr > 0:
        vertical = min(dr, 3 + (number_length(dr) if dr > 1 else 0), 3 + number_length(to_row + 1))
    else:
        vertical = min(3 + (number_length(-dr) if -dr > 1 else 0), 3 + number_length(to_row + 1))
    # Horizontal part, in the target row.
    dc = to_column - from_column
    options = []
    if dc == 0:
        options.append(0)
    if to_column == 0:
        options.append(1)  # CR
    options.append(1 + 3 + (number_length(to_column) if to_column > 1 else 0) if to_column > 0 else 1)
    options.append(3 + (number_length(to_column + 1) if to_column > 0 else 0))  # CHA
    if from_column < 80 and dc > 0:
        options.append(3 + (number_length(dc) if dc > 1 else 0))  # CUF
        if dr == 0 and gap_bytes is not None:
            options.append(gap_bytes)
    if from_column < 80 and dc < 0:
        options.append(min(-dc, 3 + (number_length(-dc) if -dc > 1 else 0)))  # BS, CUB
    best = min(best, vertical + min(options))
    return best


def sgr_cost(pen, attrs, eight_colours):
    """Bytes of one combined SGR taking the pen to attrs (0 when equal)."""
    if pen == attrs:
        return 0

    def colour(base, bright_base, value):
        if value == DEFAULT:
            return str(base + 9)
        if eight_colours or value < 8:
            return str(base + (value & 7))
        if value < 16:
            return str(bright_base + value - 8)
        return f"{base + 8};5;{value}"

    fg, bg, bold, blink, reverse = attrs
    changed = []
    if fg != pen[0]:
        changed.append(colour(30, 90, fg))
    if bg != pen[1]:
        changed.append(colour(40, 100, bg))
    for old, new, on, off in ((pen[2], bold, "1", "22"), (pen[3], blink, "5", "25"), (pen[4], reverse, "7", "27")):
        if old != new:
            changed.append(on if new else off)
    relative = 3 + len(";".join(changed))
    from_reset = ["0"]
    if fg != DEFAULT:
        from_reset.append(colour(30, 90, fg))
    if bg != DEFAULT:
        from_reset.append(colour(40, 100, bg))
    from_reset += [code for flag, code in ((bold, "1"), (blink, "5"), (reverse, "7")) if flag]
    return min(relative, 3 + len(";".join(from_reset)))


def shown_attrs(cell):
    return tuple(cell[1:])


def is_blank(cell):
    return cell[0] == " " and not cell[5]


def pen_for(pen, cell):
    """The pen a cell is written with: its own attributes, or for a blank the
    pen as it is with the blank's background (its other attributes do not
    show)."""
    if is_blank(cell):
        return (pen[0], cell[2], pen[2], pen[3], False)
    return shown_attrs(cell)


def floor_bytes(before, after, cursor, pen, eight_colours, bce=True):
    """The floor for one present: the changed cells' UTF-8 bytes, the
    cheapest cursor movement to each run of changed cells, and one combined
    SGR per change of colours; a run of blanks may be erased instead (the
    rest of a line, or a count of cells), and the whole screen may be
    cleared first when that is cheaper. Returns the bytes."""
    direct = _floor(before, after, cursor, pen, eight_colours, bce)
    if direct < 8:
        return direct
    cleared_attrs = BLANK_ATTRS
    blank_screen = [[(" ",) + cleared_attrs] * len(row) for row in after]
    clear = 4 + sgr_cost(pen, cleared_attrs, eight_colours) + _floor(
        blank_screen, after, cursor, cleared_attrs, eight_colours, bce)
    return min(direct, clear)


def _floor(before, after, cursor, pen, eight_colours, bce):
    total = 0
    row0, column0 = cursor
    for r, (old_row, new_row) in enumerate(zip(before, after)):
        c = 0
        columns = len(new_row)
        # Where the blank tail of the target row starts, and its background.
        tail = columns
        while tail > 0 and is_blank(new_row[tail - 1]) and new_row[tail - 1][2] == new_row[-1][2]:
            tail -= 1
        while c < columns:
            if old_row[c] == new_row[c]:
                c += 1
                continue
            gap = None
            if r == row0 and column0 < c:
                gap_cells = new_row[column0:c]
                if all(pen_for(pen, cell) == pen for cell in gap_cells):
                    gap = sum(len(cell[0].encode()) for cell in gap_cells)
            total += move_cost(row0, column0, r, c, gap)
            # The run of changed cells from here, written cell by cell, except
            # that the blank tail of the row is erased to the line's end and a
            # run of more than 4 blanks in one background is erased by count.
            while c < columns and old_row[c] != new_row[c]:
                erasable = bce or new_row[c][2] == DEFAULT
                if c >= tail and erasable:
                    attrs = (pen[0], new_row[c][2], pen[2], pen[3], False)
                    total += sgr_cost(pen, attrs, eight_colours) + 3
                    pen = attrs
                    row0, column0 = r, c
                    c = columns
                    break
                blank_end = c
                while (blank_end < columns and old_row[blank_end] != new_row[blank_end]
                       and is_blank(new_row[blank_end]) and new_row[blank_end][2] == new_row[c][2]):
                    blank_end += 1
                if blank_end - c > 4 and erasable:
                    attrs = (pen[0], new_row[c][2], pen[2], pen[3], False)
                    total += sgr_cost(pen, attrs, eight_colours) + 3 + number_length(blank_end - c)
                    pen = attrs
                    row0, column0 = r, c  # erasing characters leaves the cursor
                    c = blank_end
                    break
                attrs = pen_for(pen, new_row[c])
                total += sgr_cost(pen, attrs, eight_colours) + len(new_row[c][0].encode())
                pen = attrs
                c += 1
                row0, column0 = r, c
    return total


def full_repaint_bytes(after, eight_colours):
    """Every cell sent in order from the top left, one SGR per colour change."""
    total = 3
    pen = BLANK_ATTRS
    for row in after:
        for cell in row:
            attrs = pen_for(pen, cell)
            total += sgr_cost(pen, attrs, eight_colours) + len(cell[0].encode())
            pen = attrs
    return total
