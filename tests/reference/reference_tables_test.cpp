// The LC.LIB and KWIRE.LIB that the build computes into the run directory.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace arcwinder {
namespace {

using Record = std::vector<std::string>;

std::vector<Record> ReadRecords(const std::string& name) {
  std::ifstream in(std::string(ARCWINDER_RUN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name << " is missing from the run directory";
  std::vector<Record> records;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Record fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    records.push_back(fields);
  }
  return records;
}

double Number(const std::string& text) {
  return std::stod(text);
}

TEST(ReferenceTables, LcTableRunsFromTenMegacyclesDownToOneKilocycle) {
  const std::vector<Record> records = ReadRecords("LC.LIB");
  ASSERT_GT(records.size(), 50u);
  EXPECT_EQ(records.front(), (Record{"30", "10000", "0.000253302959"}));
  EXPECT_EQ(records.back(), (Record{"300000", "1", "25330.2959"}));
  double previous = INFINITY;
  bool thousand_then_nine_hundred = false;
  for (const Record& record : records) {
    ASSERT_EQ(record.size(), 3u);
    const double wavelength = Number(record[0]);
    const double kilocycles = Number(record[1]);
    const double lc = Number(record[2]);
    EXPECT_LT(kilocycles, previous) << record[1] << " is not below the record before";
    if (previous == 1000 && kilocycles == 900) thousand_then_nine_hundred = true;
    previous = kilocycles;
    // Wavelength = 300000 / f metres; LC = 10^6 / (4 pi^2 f^2) uH x uF, with
    // 10^6 / (4 pi^2) = 25330.2959106 (worked out by hand).
    EXPECT_NEAR(wavelength * kilocycles / 300000.0, 1.0, 1e-6) << record[1];
    EXPECT_NEAR(lc * kilocycles * kilocycles / 25330.2959106, 1.0, 1e-8) << record[1];
    // Enough digits for the screen's eight decimals where they matter.
    EXPECT_GE(record[2].size(), 10u) << record[2];
  }
  // 950 kilocycles falls between these two neighbours.
  EXPECT_TRUE(thousand_then_nine_hundred);
}

TEST(ReferenceTables, WireTableHoldsCopperGaugesFrom0000To40) {
  const std::vector<Record> records = ReadRecords("KWIRE.LIB");
  ASSERT_EQ(records.size(), 44u);
  const std::vector<std::string> first_gauges = {"0000", "000", "00", "0", "1", "2"};
  for (size_t i = 0; i < first_gauges.size(); ++i) EXPECT_EQ(records[i][0], first_gauges[i]);
  EXPECT_EQ(records.back()[0], "40");

  struct Known {
    size_t index;
    const char* gauge;
    double mils, circular_mils, ohms, pounds;
  };
  // Worked out by hand: d = 5 x 92^((36 - n) / 39) mils, area d^2 circular
  // mils, 10.371 ohm cmil / ft for copper, 8.89 g/cm^3 = 0.32117 lb/in^3.
  const Known known[] = {
      {0, "0000", 460.0, 211600, 0.04901, 640.5}, {13, "10", 101.90, 10383, 0.99884, 31.43},
      {16, "13", 71.96, 5178, 2.003, 15.68},      {39, "36", 5.000, 25.00, 414.8, 0.07567},
      {43, "40", 3.145, 9.888, 1049, 0.02993},
  };
  for (const Known& k : known) {
    const Record& record = records[k.index];
    ASSERT_EQ(record.size(), 5u);
    EXPECT_EQ(record[0], k.gauge);
    // Four significant digits.
    EXPECT_NEAR(Number(record[1]) / k.mils, 1.0, 5e-4) << k.gauge;
    EXPECT_NEAR(Number(record[2]) / k.circular_mils, 1.0, 5e-4) << k.gauge;
    EXPECT_NEAR(Number(record[3]) / k.ohms, 1.0, 5e-4) << k.gauge;
    EXPECT_NEAR(Number(record[4]) / k.pounds, 1.0, 5e-4) << k.gauge;
  }
}

}  // namespace
}  // namespace arcwinder
