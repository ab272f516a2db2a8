/*
 * Filters Qt's messages: handle passes critical and fatal ones on to the handler that was
 * installed before, and lesser ones only when the log variable asked for them.
 */
#include "quiet_log.h"

#include <QByteArray>
#include <QString>

namespace duo {

namespace {

QtMessageHandler previous = nullptr;
bool asked = false;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool serious = type == QtCriticalMsg || type == QtFatalMsg;
    if (!serious && !asked) return;
    if (previous) previous(type, context, message);
}

}  // namespace

QtMessageHandler quiet_qt_messages() {
    const QByteArray value = qgetenv(log_variable);
    // Any non-empty value other than "0" counts as asking; handle reads the flag on every message.
    asked = !value.isEmpty() && value != "0";
    const QtMessageHandler before = qInstallMessageHandler(handle);
    previous = before;
    return before;
}

}  // namespace duo
