#pragma once

#include <QLabel>

// A one-line label that sizes itself to its caption in its font, keeping
// its left and top, so a longer caption widens it to the right.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);

    void setFontColour(const QColor& colour);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToText();
};
