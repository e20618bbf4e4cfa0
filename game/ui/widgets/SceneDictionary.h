#pragma once

#include "engine/scene/SceneLog.h"

#include <QMetaEnum>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <tsl/ordered_map.h>

namespace tamzo::UI {

/// A dictionary authored in a scene as a map from an enumeration's value names to scene objects
/// (`attributes: { "Health": healthBar, ... }`), held in the enumeration's order. A name that is no value of
/// the enumeration, or an entry that is not a `T`, is reported with the component and the field.
template <typename Key, typename T>
tsl::ordered_map<Key, QPointer<T>> ReadSceneDictionary(
    const QVariantMap& map, const QObject* owner, const char* field)
{
    tsl::ordered_map<Key, QPointer<T>> result;
    const QMetaEnum meta = QMetaEnum::fromType<Key>();
    auto fault = [&](const QString& name) {
        Engine::SceneLog::Fault(owner,
            QStringLiteral("%1: entry '%2' of '%3' is not a %4 under a %5 name")
                .arg(Engine::SceneLog::Describe(owner), name, QString::fromLatin1(field),
                    QString::fromLatin1(T::staticMetaObject.className()), QString::fromLatin1(meta.name())));
    };
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool ok = false;
        meta.keyToValue(it.key().toLatin1().constData(), &ok);
        if (!ok || qobject_cast<T*>(it.value().value<QObject*>()) == nullptr)
            fault(it.key());
    }
    for (int i = 0; i < meta.keyCount(); ++i) {
        const auto it = map.find(QString::fromLatin1(meta.key(i)));
        if (it == map.end())
            continue;
        if (auto* object = qobject_cast<T*>(it.value().value<QObject*>()))
            result[static_cast<Key>(meta.value(i))] = object;
    }
    return result;
}

} // namespace tamzo::UI
