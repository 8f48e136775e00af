#include "PanelAccessible.h"

#include <QAccessibleWidget>

#include "TPanel.h"

namespace {

class PanelAccessible final : public QAccessibleWidget {
public:
    explicit PanelAccessible(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Border) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const TPanel*>(widget())->caption();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MakePanelAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(TPanel::staticMetaObject.className())) {
        return nullptr;
    }
    return new PanelAccessible(static_cast<TPanel*>(object));
}

}  // namespace

void InstallPanelAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakePanelAccessible);
        return true;
    }();
    static_cast<void>(installed);
}
