#pragma once

#include <QGroupBox>

// A frame with its caption set into the top edge at the left; no tab stop.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);

    // Where the caption is drawn, breaking the frame's top edge.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
