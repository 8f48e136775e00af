#pragma once

#include <QAccessibleWidget>

class TPanel;

// What assistive technology sees of a TPanel. A panel that holds controls is
// a pane around them; one that holds none shows a text of its own and reads
// as a label named by its caption alone: an empty caption is an empty name,
// not the title of the group around the panel. A label beside it names it
// through its buddy, as for any other control.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(TPanel* panel);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;

private:
    const TPanel* Panel() const;
};
