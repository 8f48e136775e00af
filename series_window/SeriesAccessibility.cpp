#include "SeriesAccessibility.h"

#include "AccessibleFactory.h"
#include "CaseGroup.h"
#include "CaseGroupAccessible.h"
#include "ChartAccessible.h"
#include "SeriesChartView.h"
#include "SeriesWindow.h"

namespace {

// A top-level widget is a filler to assistive technology; a window's role
// makes it the frame a screen reader names when it opens.
const AccessibleClass kAccessibleWidgets[] = {
    {SeriesWindow::staticMetaObject, &WithRole<QAccessible::Window>},
    {SeriesChartView::staticMetaObject, &MakeAccessible<SeriesChartView, ChartAccessible>},
    {CaseGroup::staticMetaObject, &MakeAccessible<CaseGroup, CaseGroupAccessible>},
};

QAccessibleInterface* MakeAccessibleWidget(const QString& className, QObject* object) {
    return MakeListed(kAccessibleWidgets, className, object);
}

}  // namespace

void InstallSeriesAccessibility() { InstallFactoryOnce<&MakeAccessibleWidget>(); }
