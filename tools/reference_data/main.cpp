// Writes the program's two reference tables into a directory:
//   LC.LIB    wavelength in metres, frequency in kilocycles, LC product in
//             microhenries x microfarads, in order of falling frequency;
//   KWIRE.LIB American Wire Gauge 0000 to 40 for copper: gauge, diameter in
//             mils, circular mils, ohms per 1000 feet, pounds per 1000 feet.
// Usage: reference_data DIRECTORY
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

// LC = 1 / (4 pi^2 f^2); with L in microhenries, C in microfarads and f in
// kilocycles that is 10^6 / (4 pi^2) / f^2 = 25330.2959 / f^2.
const double kLcConstant = 1e6 / (4.0 * std::numbers::pi * std::numbers::pi);
// Free-space wavelength in metres of a frequency in kilocycles (c = 3 x 10^8 m/s).
constexpr double kWavelengthMetresKilocycles = 300000.0;

// Copper at 20 degrees C: resistivity in ohm circular mils per foot, and the
// density of 8.89 g/cm^3 in pounds per cubic inch.
constexpr double kCopperOhmCircularMilPerFoot = 10.371;
constexpr double kCopperPoundsPerCubicInch = 8.89 * 16.387064 / 453.59237;

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A value rounded to `digits` significant digits, in plain decimal notation
// (trailing zeros kept, as wire tables print them).
std::string Significant(double value, int digits) {
  const double rounded =
      std::stod(Format(("%." + std::to_string(digits - 1) + "e").c_str(), value));
  const int decimals = digits - 1 - static_cast<int>(std::floor(std::log10(rounded)));
  return Format(("%." + std::to_string(decimals > 0 ? decimals : 0) + "f").c_str(), rounded);
}

// The table's frequencies in tenths of a kilocycle, highest first: in each
// decade from 1 to 10000 kilocycles the steps 1.0 1.1 ... 2.0 2.2 ... 4.0 4.5
// 5.0 5.5 6 7 8 9 (times the decade), so neighbours lie at most a sixth apart.
std::vector<long> FrequencyTenths() {
  std::vector<long> mantissas;  // in tenths of the decade's unit
  for (long m = 10; m < 20; m += 1) mantissas.push_back(m);
  for (long m = 20; m < 40; m += 2) mantissas.push_back(m);
  for (long m = 40; m < 60; m += 5) mantissas.push_back(m);
  for (long m = 60; m < 100; m += 10) mantissas.push_back(m);
  std::vector<long> tenths;
  for (long decade = 1; decade <= 1000; decade *= 10) {
    for (const long m : mantissas) tenths.push_back(m * decade);
  }
  tenths.push_back(100000);  // 10000 kilocycles
  return {tenths.rbegin(), tenths.rend()};
}

std::string FrequencyText(long tenths) {
  return tenths % 10 == 0 ? std::to_string(tenths / 10)
                          : std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void WriteLcTable(std::ostream& out) {
  for (const long tenths : FrequencyTenths()) {
    const double kilocycles = static_cast<double>(tenths) / 10.0;
    out << Format("%.7g", kWavelengthMetresKilocycles / kilocycles) << ',' << FrequencyText(tenths)
        << ',' << Format("%.9g", kLcConstant / (kilocycles * kilocycles)) << "\r\n";
  }
}

// Gauge n (0000 = -3, 000 = -2, 00 = -1): diameter 5 x 92^((36 - n) / 39) mils.
void WriteWireTable(std::ostream& out) {
  for (int n = -3; n <= 40; ++n) {
    const std::string gauge =
        n <= 0 ? std::string(static_cast<size_t>(1 - n), '0') : std::to_string(n);
    const double diameter_mils = 5.0 * std::pow(92.0, (36.0 - n) / 39.0);
    const double circular_mils = diameter_mils * diameter_mils;
    const double ohms_per_1000_ft = kCopperOhmCircularMilPerFoot * 1000.0 / circular_mils;
    const double area_square_inches = circular_mils * std::numbers::pi / 4.0 * 1e-6;
    const double pounds_per_1000_ft = area_square_inches * 12000.0 * kCopperPoundsPerCubicInch;
    out << gauge << ',' << Significant(diameter_mils, 4) << ',' << Significant(circular_mils, 4)
        << ',' << Significant(ohms_per_1000_ft, 4) << ',' << Significant(pounds_per_1000_ft, 4)
        << "\r\n";
  }
}

bool Write(const std::string& path, void (*writer)(std::ostream&)) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  writer(out);
  out.close();
  if (!out) std::cerr << "reference_data: cannot write " << path << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: reference_data DIRECTORY\n";
    return 2;
  }
  const std::string directory = argv[1];
  const bool written =
      Write(directory + "/LC.LIB", WriteLcTable) && Write(directory + "/KWIRE.LIB", WriteWireTable);
  return written ? 0 : 1;
}
