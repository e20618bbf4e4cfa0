/*
 * Lets QML declare a scene entry through two required, observable properties, so a declaration
 * that leaves out either the code or the component's URL fails instead of giving a half-filled
 * entry.
 */
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tamzo::SceneManagment {

/// A scene the loader knows: its code ("Menu", "Game") and the QML component that makes it.
class SceneSO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY nameChanged REQUIRED)
    Q_PROPERTY(QUrl reference READ Reference WRITE SetReference NOTIFY referenceChanged REQUIRED)

public:
    using QObject::QObject;

    [[nodiscard]] QString Name() const { return _name; }
    void SetName(const QString& name)
    {
        // Writing the same value again returns before the signal, so bindings that read it are not
        // evaluated for nothing.
        if (_name == name)
            return;
        _name = name;
        emit nameChanged();
    }
    [[nodiscard]] QUrl Reference() const { return _reference; }
    void SetReference(const QUrl& reference)
    {
        if (_reference == reference)
            return;
        _reference = reference;
        emit referenceChanged();
    }

signals:
    void nameChanged();
    void referenceChanged();

private:
    QString _name;
    QUrl _reference;
};

} // namespace tamzo::SceneManagment
