#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "search.h"
#include "steps.h"
#include "steps_window_fixture.h"

namespace {

// The choices of "Verfahren", in the order the box lists them.
enum class Method { Linear, Binary, Both };

class StepsMethods : public StepsWindowFixture {
protected:
    void Choose(Method m) { Find<QComboBox>("algorithm")->setCurrentIndex(static_cast<int>(m)); }

    void Fill(FillKind fill) { Find<QComboBox>("fill")->setCurrentIndex(static_cast<int>(fill)); }

    bool Visible(const char* name) const { return Find<QWidget>(name)->isVisible(); }
};

TEST_F(StepsMethods, TheChoicesAreTheTwoSearchesAndBoth) {
    auto* box = Find<QComboBox>("algorithm");
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Lineare Suche"));
    EXPECT_EQ(box->itemText(1), QString::fromUtf8("Binäre Suche"));
    EXPECT_EQ(box->itemText(2), QStringLiteral("Beide nebeneinander"));
    EXPECT_EQ(box->currentIndex(), 0);
}

// On the ascending fill the binary search steps probe by probe, with its
// variables, its pseudocode and its status sentences, to the count of the
// search core.
TEST_F(StepsMethods, TheBinarySearchStepsOnAnAscendingArray) {
    Choose(Method::Binary);
    Search(At(16));
    ASSERT_EQ(window_->Scan().Algorithm(), SearchAlgorithm::Binary);
    EXPECT_FALSE(Visible("sortOffer"));
    EXPECT_EQ(window_->Pseudocode()->count(), 8);
    EXPECT_EQ(Shown("left"), QStringLiteral("0"));
    EXPECT_EQ(Shown("right"), QStringLiteral("19"));
    EXPECT_TRUE(Visible("left"));
    EXPECT_FALSE(Visible("position"));
    Button("step")->click();
    EXPECT_EQ(Shown("middle"), QStringLiteral("9"));
    EXPECT_EQ(window_->Array()->StateAt(9), CellState::Compared);
    EXPECT_EQ(window_->StatusText(), QString::fromUtf8(StatusSentence(window_->Scan()).c_str()));
    Button("toEnd")->click();
    const SearchCount count = BinaryCount(ValuesInUse(), At(16));
    EXPECT_TRUE(window_->Scan().Found());
    EXPECT_EQ(window_->Scan().Taken(), count.comparisons);
    EXPECT_EQ(Shown("count"), QString::number(count.comparisons));
    EXPECT_EQ(Shown("answer"), QStringLiteral("JA"));
}

// Another fill is not searched binarily: the window says why and offers to
// sort; sorted, the array ascends and the search can step.
TEST_F(StepsMethods, AnUnsortedArrayIsOfferedSortingFirst) {
    Fill(FillKind::Random);
    ASSERT_FALSE(ArrayAscends());
    Choose(Method::Binary);
    EXPECT_TRUE(Visible("sortOffer"));
    EXPECT_FALSE(Button("step")->isEnabled());
    EXPECT_FALSE(Button("play")->isEnabled());
    EXPECT_FALSE(Button("toEnd")->isEnabled());
    EXPECT_TRUE(window_->StatusText().contains(QStringLiteral("aufsteigend sortiertes Feld")));
    QTest::keyClick(window_.get(), Qt::Key_Right);
    EXPECT_EQ(window_->Scan().StepsTaken(), 0) << "a step on an unsorted array";
    std::vector<std::int32_t> before(TestArray.begin(), TestArray.begin() + Dimension);
    Button("sort")->click();
    EXPECT_TRUE(ArrayAscends());
    std::sort(before.begin(), before.end());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), TestArray.begin()));
    EXPECT_FALSE(Visible("sortOffer"));
    EXPECT_TRUE(Button("step")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Button("step"));
    // The linear search needs no order.
    Fill(FillKind::Random);
    Choose(Method::Linear);
    EXPECT_FALSE(Visible("sortOffer"));
    EXPECT_TRUE(Button("step")->isEnabled());
}

// Side by side, both search the same number and step together, each with
// its count; at the end the counts stand side by side.
TEST_F(StepsMethods, BothSideBySideEndWithBothCounts) {
    Choose(Method::Both);
    ASSERT_EQ(window_->Scans().size(), 2u);
    EXPECT_TRUE(Visible("array2"));
    Button("worst")->click();
    const std::int32_t searched = window_->Scans()[0].Searched();
    EXPECT_EQ(window_->Scans()[1].Searched(), searched);
    for (int k = 0; k < 3; ++k) Button("step")->click();
    EXPECT_EQ(window_->Scans()[0].Taken(), 3);
    EXPECT_EQ(window_->Scans()[1].Taken(), 3);
    EXPECT_FALSE(Visible("versus"));
    Button("toEnd")->click();
    EXPECT_EQ(window_->Scans()[0].Taken(), 20);
    EXPECT_EQ(window_->Scans()[1].Taken(), FloorLog2(20) + 1);
    EXPECT_TRUE(Visible("versus"));
    EXPECT_EQ(Shown("versus"), QStringLiteral("20 gegen 5"));
    EXPECT_EQ(Shown("paneTitle"), QStringLiteral("Lineare Suche: 20 Vergleiche"));
    EXPECT_EQ(Shown("paneTitle2"), QString::fromUtf8("Binäre Suche: 5 Vergleiche"));
    // In the window's size on a large screen the binary search's pseudocode
    // is shown whole beside its array.
    window_->resize(StepsWindow::StartSize(QRect(0, 0, 1920, 1080)));
    PseudocodeList* code = Find<PseudocodeList>("pseudocode2");
    QApplication::processEvents();
    EXPECT_FALSE(code->horizontalScrollBar()->isVisible()) << "the binary pseudocode is cut";
    EXPECT_GE(code->viewport()->width(), code->sizeHintForColumn(0));
    EXPECT_EQ(Shown("answer"), QStringLiteral("NEIN"));
    EXPECT_EQ(Shown("answer2"), QStringLiteral("NEIN"));
    EXPECT_EQ(Shown("count"), QStringLiteral("20"));
    EXPECT_EQ(Shown("count2"), QStringLiteral("5"));
    EXPECT_TRUE(window_->StatusText().endsWith(QStringLiteral("20 gegen 5")));
    // One step back takes the linear search back; the binary one had its
    // answer long before.
    Button("back")->click();
    EXPECT_EQ(window_->Scans()[0].Taken(), 20);
    EXPECT_FALSE(window_->Scans()[0].Finished());
    EXPECT_TRUE(window_->Scans()[1].Finished());
    EXPECT_FALSE(Visible("versus"));
    Choose(Method::Linear);
    EXPECT_FALSE(Visible("array2"));
}

// Beside the controls stands what the chosen search does and what the case
// chosen last takes, with the array's figures.
TEST_F(StepsMethods, TheExplanationFollowsTheSearchAndTheCase) {
    Button("best")->click();
    QString text = Shown("explanation");
    EXPECT_TRUE(text.startsWith(QStringLiteral("Lineare Suche:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bester Fall"))) << text.toStdString();
    Choose(Method::Binary);
    Button("worst")->click();
    text = Shown("explanation");
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Binäre Suche:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("\u230Alog\u2082 N\u230B + 1 = 5")))
        << text.toStdString();
    Button("notHeld")->click();
    EXPECT_TRUE(Shown("explanation").contains(QStringLiteral("Nicht enthalten")));
    Search(At(3));
    EXPECT_FALSE(Shown("explanation").contains(QStringLiteral("Nicht enthalten")));
}

// The class's own numbers: typed, taken, searched linearly and binarily
// side by side once sorted; a bad entry is named and the array kept.
TEST_F(StepsMethods, TheClassesOwnNumbersAreSearchedBothWays) {
    auto* fill = Find<QComboBox>("fill");
    fill->setCurrentIndex(fill->count() - 1);
    EXPECT_EQ(fill->currentText(), QStringLiteral("Eigene Werte"));
    EXPECT_TRUE(Visible("ownValues"));
    EXPECT_FALSE(Find<QSpinBox>("dimension")->isEnabled());
    // The text it starts with, taken at once.
    EXPECT_EQ(Dimension, 4);
    EXPECT_EQ(window_->Array()->Count(), 4);
    auto* text = Find<QLineEdit>("ownValues");
    text->setText(QStringLiteral("12; 5 9, 3, 27, 8 14 1"));
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(Dimension, 8);
    EXPECT_EQ(window_->Array()->ValueAt(1), 5);
    Search(9);
    Choose(Method::Both);
    EXPECT_TRUE(Visible("sortOffer"));
    Button("sort")->click();
    EXPECT_EQ(window_->Array()->ValueAt(0), 1);
    EXPECT_EQ(window_->Array()->ValueAt(7), 27);
    Button("toEnd")->click();
    EXPECT_TRUE(window_->Scans()[0].Found());
    EXPECT_TRUE(window_->Scans()[1].Found());
    EXPECT_EQ(Shown("versus"), QString::number(window_->Scans()[0].Taken()) +
                                   QStringLiteral(" gegen ") +
                                   QString::number(window_->Scans()[1].Taken()));

    text->setText(QStringLiteral("4, 7, zwölf, 9"));
    Button("takeOwn")->click();
    EXPECT_EQ(Shown("ownError"), QString::fromUtf8("Eintrag 3, „zwölf“, ist keine ganze Zahl."));
    EXPECT_EQ(window_->Announced(), Shown("ownError"));
    EXPECT_EQ(Dimension, 8) << "a bad entry changed the array";
    EXPECT_EQ(window_->Array()->ValueAt(7), 27);
    EXPECT_EQ(text->text(), QString::fromUtf8("4, 7, zwölf, 9"));
    EXPECT_TRUE(window_->Scans()[0].Finished()) << "a bad entry reset the search shown";
    text->setText(QStringLiteral("4"));
    Button("takeOwn")->click();
    EXPECT_FALSE(Visible("ownError"));
    EXPECT_EQ(Dimension, 1);
}

}  // namespace
