/*
 * Sends scene messages to the log: a fault goes through QML's own warning channel when the object
 * has a QML context, a warning as plain text that starts with the object's description.
 */
#include "engine/scene/SceneLog.h"

#include "engine/core/Log.h"

#include <QQmlEngine>
#include <QQmlInfo>

namespace tamzo::Engine {

void SceneLog::Fault(const QObject* object, const QString& message)
{
    if (object != nullptr && qmlContext(object) != nullptr)
        qmlWarning(object) << message;
    else
        Log::Error(message.toStdString());
}

void SceneLog::Warning(const QObject* object, const QString& message)
{
    Log::Warning((Describe(object) + QStringLiteral(": ") + message).toStdString());
}

QString SceneLog::Describe(const QObject* object)
{
    if (object == nullptr)
        return QStringLiteral("(none)");
    QString type = QString::fromLatin1(object->metaObject()->className());
    const auto colons = type.lastIndexOf(QStringLiteral("::"));
    if (colons >= 0)
        type = type.mid(colons + 2);
    // Qt adds a suffix such as "_QMLTYPE_7" to classes made from QML files, so "Door_QMLTYPE_7"
    // reads "Door"; a name that starts with "_QML" stays whole.
    const auto underscore = type.indexOf(QStringLiteral("_QML"));
    if (underscore > 0)
        type = type.left(underscore);
    if (object->objectName().isEmpty())
        return type;
    return type + QStringLiteral(" '") + object->objectName() + QLatin1Char('\'');
}

} // namespace tamzo::Engine
