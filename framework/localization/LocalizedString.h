#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/StringFormat.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <set>

namespace tamzo::Localization {

/// A localized text as a scene shows it: a "Table/key" reference with its arguments, rewritten whenever
/// the language, an argument or a value it reads from its source component changes.
///
/// `{Name}` takes `arguments.Name` first, then the property `Name` of `source` (the text follows the
/// property's changes); `{0}` takes `values[0]`. An argument may itself be a LocalizedString, which
/// stands for its text.
class LocalizedString : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString reference READ Reference WRITE SetReference NOTIFY referenceChanged)
    Q_PROPERTY(QVariantMap arguments READ Arguments WRITE SetArguments NOTIFY argumentsChanged)
    Q_PROPERTY(QVariantList values READ Values WRITE SetValues NOTIFY valuesChanged)
    Q_PROPERTY(QObject* source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(QStringList parts READ Parts NOTIFY textChanged)

public:
    explicit LocalizedString(QObject* parent = nullptr);

    [[nodiscard]] QString Reference() const { return _reference; }
    void SetReference(const QString& reference);
    [[nodiscard]] QVariantMap Arguments() const { return _arguments; }
    void SetArguments(const QVariantMap& arguments);
    [[nodiscard]] QVariantList Values() const { return _values; }
    void SetValues(const QVariantList& values);
    [[nodiscard]] QObject* Source() const { return _source; }
    void SetSource(QObject* source);
    [[nodiscard]] QString Text() const { return _text; }
    /// The text split at every "|".
    [[nodiscard]] QStringList Parts() const;

    /// The text form of an argument: numbers as the selected language writes them, nested texts as their
    /// text.
    static std::string TextOf(const QVariant& value);

    // A scene sets the properties in any order: the text is made once they are all there.
    void classBegin() override { _building = true; }
    void componentComplete() override
    {
        _building = false;
        Refresh();
    }

signals:
    void referenceChanged();
    void argumentsChanged();
    void valuesChanged();
    void sourceChanged();
    void textChanged();

private Q_SLOTS:
    void Refresh();

private:
    void Follow(const QVariant& value);
    void WatchSource(const std::string& name);

    QString _reference;
    QVariantMap _arguments;
    QVariantList _values;
    QPointer<QObject> _source;
    QString _text;
    bool _building = false;
    std::set<std::string> _watched;
    std::vector<QMetaObject::Connection> _connections;
    Engine::Lifetime _lifetime;
};

} // namespace tamzo::Localization
