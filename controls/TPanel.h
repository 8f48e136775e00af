#pragma once

#include <QFrame>

// A raised panel with a one-pixel bevel and its caption drawn centred in
// one line; no tab stop. It may hold other controls.
class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
