// Many fills at the largest dimension in one run: after the first of them has
// brought the test array and the list into memory, the program's resident
// memory stays where it is.

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>

#include "main_window_fixture.h"

namespace {

constexpr int kFills = 200;
constexpr long kAllowedGrowthKb = 2 * 1024;

// The resident memory of this process in kB, from /proc/self/status.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

class EnduranceTest : public MainWindowTest {
protected:
    // The fill commands in turn: each fill is one or two presses.
    void Fill(int number) {
        TForm1& f = form();
        switch (number % 5) {
            case 0:
                Click(f.Button1);
                break;
            case 1:
                Click(f.Button2);
                break;
            case 2:
                Click(f.Button4);
                break;
            case 3:
                FillSameValue(number);
                break;
            default:
                Click(f.BitBtn2);
                break;
        }
        QApplication::processEvents();
    }

    void FillSameValue(int number) {
        TForm1& f = form();
        Click(f.Button3);
        QTest::keyClick(f.Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.Edit1, QString::number(number - kFills / 2));
        Click(f.Button3);
    }
};

TEST_F(EnduranceTest, TwoHundredFillsAtTheLargestDimensionKeepResidentMemoryLevel) {
    TForm1& f = form();
    QTest::keyClick(f.ScrollBar2, Qt::Key_End);
    ASSERT_EQ(Dimension, kMaxDimension);

    long first = 0;
    for (int number = 0; number < kFills; ++number) {
        Fill(number);
        ASSERT_EQ(f.ListBox1->count(), kMaxDimension) << "fill " << number;
        ASSERT_EQ(f.ListBox1->line(kMaxDimension - 1).toStdString(),
                  DecimalText(TestArray[kMaxDimension - 1]))
            << "fill " << number;
        if (number == 0) {
            first = ResidentKb();
        }
    }
    const long last = ResidentKb();
    ASSERT_GT(first, 0);

    const long growth = last - first;
    std::cout << "resident memory after the first fill " << first << " kB, after fill " << kFills
              << " " << last << " kB, growth " << growth << " kB" << std::endl;
    RecordProperty("rss_first_kb", std::to_string(first));
    RecordProperty("rss_last_kb", std::to_string(last));
    RecordProperty("rss_growth_kb", std::to_string(growth));
    EXPECT_LE(std::labs(growth), kAllowedGrowthKb);
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
