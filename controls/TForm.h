#pragma once

#include <QScrollArea>

// A top-level window whose content keeps its stored place and size and
// scrolls when the client area is smaller than the content. The focused
// control always shows its focus mark. Assistive technology sees a window
// named by the caption.
class TForm : public QScrollArea {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    void setCaption(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;
};
