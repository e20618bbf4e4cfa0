#pragma once

#include <QObject>
#include <QString>

namespace tamzo::Engine {

/// Reports a fault of scene data (a wire, an asset, a string) on one line that names its cause.
///
/// For an object made by a scene the line carries the scene file and line, as a QML warning does; the
/// program turns those into error lines of the log. Anything else goes straight to the log.
class SceneLog
{
public:
    static void Fault(const QObject* object, const QString& message);
    static void Warning(const QObject* object, const QString& message);
    /// "Type 'objectName'", or only the type: how messages name a component.
    static QString Describe(const QObject* object);
};

} // namespace tamzo::Engine
