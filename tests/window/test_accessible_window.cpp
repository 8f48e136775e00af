// What assistive technology reads of the main window: the window by its
// title, the labels that name the displays beside them, the list's name.

#include <QAccessible>
#include <functional>

#include "main_window_fixture.h"

namespace {

using AccessibleWindowTest = MainWindowTest;

// The names of the interfaces that label the control.
QStringList LabelsOf(QWidget* control) {
    QStringList names;
    // Each relation pairs another interface with the kind of relation, and it is that interface's
    // name which is collected. A control without a label gives an empty list, so the caller's
    // contains() fails.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    for (const auto& relation : accessible->relations(QAccessible::Label)) {
        names << relation.first->text(QAccessible::Name);
    }
    return names;
}

TEST_F(AccessibleWindowTest, IsAWindowNamedByItsTitle) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Suchen auf Vorhandensein");
}

// The control is given as a function because the table is built before any test has a form; each
// test applies it to its own window.
struct Labelled {
    const char* label;
    std::function<QWidget*(TForm1&)> control;
    QAccessible::Role role;
};

// Panels and the result label are expected as static text. The edit fields keep the role of
// editable text, even those that are read-only.
const Labelled kLabelled[] = {
    {"Startzeit", [](TForm1& f) -> QWidget* { return f.Panel2; }, QAccessible::StaticText},
    {"Endzeit", [](TForm1& f) -> QWidget* { return f.Panel3; }, QAccessible::StaticText},
    {"Laufzeit", [](TForm1& f) -> QWidget* { return f.Panel4; }, QAccessible::StaticText},
    {"Ergebnis", [](TForm1& f) -> QWidget* { return f.Label2; }, QAccessible::StaticText},
    {"Anzahl der Vergleichsoperationen", [](TForm1& f) -> QWidget* { return f.Edit3; },
     QAccessible::EditableText},
    {"Gesuchte Zahl", [](TForm1& f) -> QWidget* { return f.Edit2; }, QAccessible::EditableText},
    {"Füllwert", [](TForm1& f) -> QWidget* { return f.Edit1; }, QAccessible::EditableText},
    {"aktuelle Felddimension", [](TForm1& f) -> QWidget* { return f.Edit4; },
     QAccessible::EditableText},
};

TEST_F(AccessibleWindowTest, DisplaysAreLabelledByTheTextsBesideThem) {
    for (const Labelled& entry : kLabelled) {
        SCOPED_TRACE(entry.label);
        QWidget* control = entry.control(form());
        // The labels contain umlauts, hence the explicit UTF-8. Further labels on the same control
        // would not fail the test.
        EXPECT_TRUE(LabelsOf(control).contains(QString::fromUtf8(entry.label)))
            << LabelsOf(control).join(", ").toStdString();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->role(), entry.role);
    }
}

TEST_F(AccessibleWindowTest, ATestIsReadFromTheNamesOfTheDisplays) {
    // The fill brings up Button5, whose click then writes the times and the answer that are read
    // below.
    form().Button1->click();
    form().Button5->click();
    for (TPanel* panel : {form().Panel2, form().Panel3, form().Panel4}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name),
                  panel->caption());
        // Without this, an empty name equal to an empty caption would pass the comparison above.
        EXPECT_FALSE(panel->caption().isEmpty());
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form().Label2)->text(QAccessible::Name),
              form().Label2->text());
}

TEST_F(AccessibleWindowTest, DisplayFieldsAreReadOnlyAndTakeNoFocus) {
    for (TEdit* field : {form().Edit2, form().Edit3, form().Edit4}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // The role alone would suggest a field to type in; these three flags are what tell a
        // reader that it only displays.
        const QAccessible::State state = QAccessible::queryAccessibleInterface(field)->state();
        EXPECT_TRUE(state.readOnly);
        EXPECT_FALSE(state.editable);
        EXPECT_FALSE(state.focusable);
    }
}

TEST_F(AccessibleWindowTest, TheListIsNamedAfterTheArrayItShows) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form().ListBox1);
    EXPECT_EQ(list->role(), QAccessible::Table);
    EXPECT_EQ(list->text(QAccessible::Name), "Feldelemente");
}

TEST_F(AccessibleWindowTest, NothingInsideTheWindowIsAWindow) {
    // Walks the tree with a stack instead of recursion. The window itself is the starting point
    // and is not held to the rule, only what lies beneath it.
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&form())};
    int seen = 0;
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        ++seen;
        // The list counts as one node and is not entered, so its lines are neither checked nor
        // added to the count.
        if (node->role() == QAccessible::Table) {
            continue;
        }
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface* child = node->child(index);
            ASSERT_NE(child, nullptr);
            // The way up must match the way down, or a reader moving to the parent would end up
            // elsewhere.
            EXPECT_EQ(child->parent(), node);
            EXPECT_NE(child->role(), QAccessible::Window)
                << child->text(QAccessible::Name).toStdString();
            EXPECT_NE(child->role(), QAccessible::Border)
                << child->text(QAccessible::Name).toStdString();
            pending.push_back(child);
        }
    }
    // Keeps the test from passing on a tree that is nearly empty, where the loop would have found
    // nothing to object to.
    EXPECT_GT(seen, 40);
}

}  // namespace
