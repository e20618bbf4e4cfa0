#pragma once

#include <QObject>

namespace tamzo::GameBehaviour {

/// A scene component that does its subscriptions and first drawing when its scene tells it to, in the
/// order of the scene's start list, and never earlier.
class IInitializable
{
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;

protected:
    IInitializable() = default;
    IInitializable(const IInitializable&) = default;
    IInitializable& operator=(const IInitializable&) = default;
};

} // namespace tamzo::GameBehaviour

#define TAMZO_IINITIALIZABLE_IID "tamzo.GameBehaviour.IInitializable"
Q_DECLARE_INTERFACE(tamzo::GameBehaviour::IInitializable, TAMZO_IINITIALIZABLE_IID)
