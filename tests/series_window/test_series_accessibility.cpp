// What a screen reader finds in the series window: a frame named by its
// title, charts named and described, choice boxes read with their value, the
// cases as a labelled group, and the status told at the end of a run and of
// a save.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "Announcer.h"
#include "ComparisonChart.h"
#include "TimeChart.h"
#include "active_window.h"
#include "series_window_fixture.h"

namespace {

class SeriesAccessibilityTest : public SeriesWindowFixture {
protected:
    void SetUp() override { Open(ShortSeries()); }

    QString Announced() const { return window_->findChild<Announcer*>()->message(); }
    // The end of a run is told a moment after it is shown.
    // Whether the screen reader was told the words for the ear, which begin
    // like the status line's and hold no symbol read out as a word.
    bool ToldForTheEar(const QString& begin) const {
        return QTest::qWaitFor(
            [this, begin] {
                return Announced().startsWith(begin) &&
                       !Announced().contains(QRegularExpression(QStringLiteral("[:;()\\[\\]=µ]")));
            },
            kPatienceMilliseconds);
    }
};

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The names of the labels of an interface; Qt 6.4 names a label of a form
// row twice, once as the field's buddy's label and once as the row's, and
// counts the settings' group box among the labels.
QStringList LabelNames(QAccessibleInterface* accessible) {
    QStringList names;
    for (const auto& label : accessible->relations(QAccessible::Label)) {
        names.append(label.first->text(QAccessible::Name));
    }
    names.removeDuplicates();
    return names;
}

TEST_F(SeriesAccessibilityTest, TheWindowIsAFrameNamedByItsTitle) {
    QAccessibleInterface* window = Accessible(window_.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Messreihe: Suchen auf Vorhandensein");
}

// Named by its title for the ear, "Vergleiche, Mittelwert" for "Vergleiche
// (Mittelwert)"; after a series, its description says in words what it
// shows for that series.
TEST_F(SeriesAccessibilityTest, EachChartIsNamedByItsTitleAndSaysWhatItShows) {
    const QRegularExpression symbols(QStringLiteral("[:;()\\[\\]=µ]"));
    for (const bool measured : {false, true}) {
        if (measured) MeasureToTheEnd();
        for (SeriesChartView* chart : {static_cast<SeriesChartView*>(window_->Comparisons()),
                                       static_cast<SeriesChartView*>(window_->Times())}) {
            QAccessibleInterface* accessible = Accessible(chart);
            const QString description = accessible->text(QAccessible::Description);
            SCOPED_TRACE(description.toStdString());
            EXPECT_EQ(accessible->role(), QAccessible::Chart);
            EXPECT_EQ(accessible->text(QAccessible::Name),
                      chart->chart()->title().replace(" (", ", ").remove(')'));
            EXPECT_TRUE(description.contains(accessible->text(QAccessible::Name)));
            EXPECT_TRUE(description.endsWith("Die Zahlen stehen in der Tabelle Messwerte."));
            EXPECT_EQ(description.contains("Schlechtester Fall von "), measured);
            EXPECT_FALSE(description.contains(symbols));
        }
    }
}

// A screen reader reads a choice box's value from its text.
TEST_F(SeriesAccessibilityTest, ChoiceBoxesShowTheirEntryAsNameAndText) {
    for (auto* box : window_->findChildren<QComboBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        QAccessibleInterface* accessible = Accessible(box);
        EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
        for (int entry = 0; entry < box->count(); ++entry) {
            box->setCurrentIndex(entry);
            EXPECT_EQ(accessible->text(QAccessible::Name), box->itemText(entry));
            ASSERT_NE(accessible->textInterface(), nullptr);
            EXPECT_EQ(
                accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
                box->itemText(entry));
        }
        const QStringList labels = LabelNames(accessible);
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QString& label) {
            return label.endsWith(':');
        })) << labels.join(", ").toStdString();
    }
}

// Only a change the user makes in the focused box is told; setting the
// window's settings is not.
TEST_F(SeriesAccessibilityTest, AChangeOfTheFocusedChoiceBoxIsTold) {
    auto* fill = window_->findChild<QComboBox*>(QStringLiteral("fill"));
    auto* announcer = fill->findChild<Announcer*>();
    ASSERT_NE(announcer, nullptr);
    fill->setCurrentIndex(1);
    EXPECT_EQ(announcer->message(), QString());

    ASSERT_TRUE(ShowActive(*window_));
    fill->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(fill->hasFocus());
    fill->setCurrentIndex(2);
    EXPECT_EQ(announcer->message(), fill->itemText(2));
}

TEST_F(SeriesAccessibilityTest, TheCaseCheckBoxesAreAGroupLabelledFaelle) {
    auto boxes = window_->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 3);
    QAccessibleInterface* group = Accessible(boxes.front())->parent();
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    for (QCheckBox* box : boxes) EXPECT_EQ(Accessible(box)->parent(), group);
    EXPECT_EQ(group->text(QAccessible::Name), "Fälle:");
    EXPECT_EQ(LabelNames(group), QStringList{"Fälle:"});
}

TEST_F(SeriesAccessibilityTest, TheEndOfARunIsToldForTheEarWithTheTimePerComparison) {
    MeasureToTheEnd();
    EXPECT_TRUE(Status().startsWith("Fertig: ")) << Status().toStdString();
    EXPECT_TRUE(ToldForTheEar("Fertig. ")) << Announced().toStdString();
    EXPECT_TRUE(Announced().contains(" Nanosekunden, die Steigung des schlechtesten Falls."))
        << Announced().toStdString();
}

// At the end the focus goes back to "Messen", which a screen reader speaks at
// once: the end is told only after that, not in the same moment.
TEST_F(SeriesAccessibilityTest, TheEndIsToldOnceTheFocusHasSettledOnMessen) {
    MeasureToTheEnd();
    EXPECT_EQ(QApplication::focusWidget(), Button("measure"));
    EXPECT_EQ(Announced(), QString()) << "the end was told with the focus change";
    EXPECT_TRUE(ToldForTheEar("Fertig. ")) << Announced().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Button("measure"));
}

TEST_F(SeriesAccessibilityTest, ACancelledRunIsToldForTheEar) {
    window_.reset();
    Open(LongSeries());
    MeasureAndCancel();
    EXPECT_TRUE(Status().startsWith("Abgebrochen: ")) << Status().toStdString();
    EXPECT_TRUE(ToldForTheEar("Abgebrochen. ")) << Announced().toStdString();
}

TEST_F(SeriesAccessibilityTest, AFinishedSaveIsToldWithTheFileName) {
    MeasureToTheEnd();
    QTemporaryDir folder;
    ASSERT_TRUE(window_->SaveTo(folder.filePath("messreihe.csv")));
    EXPECT_TRUE(Status().startsWith("Gespeichert: ")) << Status().toStdString();
    EXPECT_EQ(Announced(),
              "Gespeichert als messreihe.csv, daneben die Arbeitsmappe und die "
              "Diagramme als PNG und SVG.");
}

}  // namespace
