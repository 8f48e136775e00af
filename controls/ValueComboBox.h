#pragma once

#include <QComboBox>

class Announcer;

// A choice box that a screen reader reads with its value: its accessible
// name is the chosen entry, its label stays the label that names it, and a
// change of the entry while it has the focus is announced, since screen
// readers do not read the change of a Qt choice box by themselves.
class ValueComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ValueComboBox(QWidget* parent = nullptr);

private:
    void TellChange();

    Announcer* announcer_;
};
