#include "KnownQtNotices.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler earlierHandler = nullptr;

void PassAllButKnownNotices(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String(
                                    "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ")))
        return;
    earlierHandler(type, context, message);
}

}  // namespace

void KeepKnownQtNoticesQuiet() {
    // Qt gives its own handler back where none was installed before.
    if (!earlierHandler) earlierHandler = qInstallMessageHandler(PassAllButKnownNotices);
}
