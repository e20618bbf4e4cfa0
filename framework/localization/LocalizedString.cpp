/*
 * Keeps a displayed text in step with everything it is made from. Setters, nested texts, watched
 * source properties and the language signal all end in Refresh, which rebuilds the text and emits
 * textChanged only if it differs. Source properties are watched lazily: the first time a text
 * reads one, its notify signal is connected. During scene construction Refresh does nothing until
 * componentComplete calls it.
 */
#include "framework/localization/LocalizedString.h"

#include "engine/core/LocalizationSystem.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"

#include <QMetaProperty>

namespace tamzo::Localization {

LocalizedString::LocalizedString(QObject* parent)
    : QObject(parent)
{
    // The callback captures this, so the subscription is kept in _lifetime, a member of the same
    // object.
    _lifetime.Add(Engine::LocalizationSystem::Current().SelectedLocaleChanged.Connect(
        [this](const std::string&) { Refresh(); }));
}

void LocalizedString::SetReference(const QString& reference)
{
    if (_reference == reference)
        return;
    _reference = reference;
    emit referenceChanged();
    Refresh();
}

void LocalizedString::SetArguments(const QVariantMap& arguments)
{
    _arguments = arguments;
    for (const auto& value : _arguments)
        Follow(value);
    emit argumentsChanged();
    Refresh();
}

void LocalizedString::SetValues(const QVariantList& values)
{
    _values = values;
    for (const auto& value : _values)
        Follow(value);
    emit valuesChanged();
    Refresh();
}

void LocalizedString::SetSource(QObject* source)
{
    if (_source == source)
        return;
    // The old source must no longer trigger Refresh, and the watched names are forgotten so that
    // the same names can be connected on the new source.
    for (const auto& connection : _connections)
        QObject::disconnect(connection);
    _connections.clear();
    _watched.clear();
    _source = source;
    emit sourceChanged();
    Refresh();
}

void LocalizedString::Follow(const QVariant& value)
{
    // The unique connection keeps one refresh per change when the same nested text is set again,
    // and the self check stops a text from triggering itself.
    if (auto* nested = qobject_cast<LocalizedString*>(value.value<QObject*>());
        nested != nullptr && nested != this)
        connect(nested, &LocalizedString::textChanged, this, &LocalizedString::Refresh, Qt::UniqueConnection);
}

std::string LocalizedString::TextOf(const QVariant& value)
{
    if (auto* nested = qobject_cast<LocalizedString*>(value.value<QObject*>()))
        return nested->Text().toStdString();
    switch (value.typeId()) {
    // Only floating-point values need the number formatter; integers fall to the default and take
    // Qt's plain text form.
    case QMetaType::Double:
    case QMetaType::Float:
        return Addons::Extensions::FormatNumber(value.toDouble());
    default:
        return value.toString().toStdString();
    }
}

void LocalizedString::WatchSource(const std::string& name)
{
    // The name is recorded before the property is examined, so one without a notify signal is not
    // looked up again at every refresh.
    if (_source == nullptr || !_watched.insert(name).second)
        return;
    const auto* meta = _source->metaObject();
    const int index = meta->indexOfProperty(name.c_str());
    if (index < 0)
        return;
    const auto property = meta->property(index);
    if (!property.hasNotifySignal())
        return;
    // The notify signal is known only at run time, so both ends are connected as meta-methods.
    // Refresh must stay a declared slot under this exact signature to be found.
    const auto refresh = metaObject()->method(metaObject()->indexOfSlot("Refresh()"));
    _connections.push_back(connect(_source, property.notifySignal(), this, refresh));
}

void LocalizedString::Refresh()
{
    if (_building)
        return;
    if (_reference.isEmpty()) {
        if (!_text.isEmpty()) {
            _text.clear();
            emit textChanged();
        }
        return;
    }
    // Positional values go in first so that {0} stays values[0]; the named map and the source
    // resolver follow them.
    Engine::FormatArguments arguments;
    for (const auto& value : _values)
        arguments.emplace_back(TextOf(value));
    Engine::NamedValues named;
    for (auto it = _arguments.cbegin(); it != _arguments.cend(); ++it)
        named[it.key().toStdString()] = TextOf(it.value());
    arguments.emplace_back(std::move(named));
    if (_source != nullptr) {
        arguments.emplace_back(
            Engine::ValueResolver([this](std::string_view name) -> std::optional<std::string> {
                const std::string key(name);
                const QVariant value = _source->property(key.c_str());
                if (!value.isValid())
                    return std::nullopt;
                // Only a name the text really asked for, and the source really has, is watched.
                WatchSource(key);
                return TextOf(value);
            }));
    }
    const auto text
        = QString::fromStdString(LocalizationManager::GetString(_reference.toStdString(), arguments));
    if (text == _text)
        return;
    _text = text;
    emit textChanged();
}

QStringList LocalizedString::Parts() const
{
    return _text.split('|');
}

} // namespace tamzo::Localization
