/*
 * Simulates falling particles and draws them as scene graph images that share one texture.
 * UpdateTicking keeps Simulate subscribed to the frame loop only while there is something to show
 * or emit. Simulate moves, removes and creates particles and asks for a repaint, on which Qt calls
 * updatePaintNode to match the nodes to the particles. A change of settings only marks the picture
 * as stale; the next updatePaintNode redraws it.
 */
#include "game/ui/effects/ParticleSystem.h"

#include "engine/core/FrameLoop.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tamzo::UI {

namespace {
/// The root of the particles' nodes: owns the texture that every particle shares.
class ParticlesNode : public QSGNode
{
public:
    // Image nodes do not own their texture by default, so the root has to free it.
    std::unique_ptr<QSGTexture> texture;
};
} // namespace

ParticleSystem::ParticleSystem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt does not call updatePaintNode.
    setFlag(ItemHasContents, true);
    // Particles are born above the item and beyond its sides, and clipping hides them there.
    setClip(true);
    connect(this, &ParticleSystem::settingsChanged, this, [this] { _pictureChanged = true; });
}

void ParticleSystem::SetEmissionRate(qreal rate)
{
    rate = std::max<qreal>(0.0, rate);
    if (rate == _emissionRate)
        return;
    _emissionRate = rate;
    emit emissionRateChanged();
    UpdateTicking();
}

void ParticleSystem::SetStartSize(QSizeF size)
{
    if (size == _startSize)
        return;
    _startSize = size;
    emit settingsChanged();
}

void ParticleSystem::SetStartColor(const QColor& color)
{
    if (color == _startColor)
        return;
    _startColor = color;
    emit settingsChanged();
}

void ParticleSystem::SetSprite(const QUrl& sprite)
{
    if (sprite == _sprite)
        return;
    _sprite = sprite;
    emit settingsChanged();
}

void ParticleSystem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        UpdateTicking();
}

void ParticleSystem::UpdateTicking()
{
    if (!isVisible() && !_particles.empty()) {
        // Nothing falls unseen: a shower shown again starts from the sky.
        _particles.clear();
        emit aliveCountChanged();
    }
    // With the rate at zero, ticking goes on until the last particle is gone, so a shower thins
    // out instead of freezing.
    const bool needed = isVisible() && (_emissionRate > 0.0 || !_particles.empty());
    if (needed == _ticking.IsActive())
        return;
    if (needed)
        _ticking = Engine::FrameLoop::Current().OnUpdate([this](double dt) { Simulate(dt); });
    else
        _ticking.Dispose();
}

void ParticleSystem::Simulate(double dt)
{
    const double t = dt * _simulationSpeed;
    if (t <= 0.0)
        return;
    // Counted before the removal, so the frame that loses the last particle still repaints and
    // clears it from the screen.
    const auto before = _particles.size();
    const qreal h = height();
    for (auto& p : _particles) {
        p.age += t;
        p.position += QPointF(p.drift * t, p.speed * t);
    }
    // The extra height lets a particle leave the bottom edge completely before it is removed.
    std::erase_if(_particles, [h, this](const Particle& p) {
        return p.age >= p.lifetime || p.position.y() > h + _startSize.height();
    });

    // Fractions carry over between frames: at 50 per second and steps of 0.016 s, starting from
    // zero, the first frame owes 0.8 and creates none, the second owes 1.6, creates one and keeps
    // 0.6.
    _owed += _emissionRate * t;
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    // A long frame never floods the screen: at most what one lifetime holds.
    _owed = std::min(_owed, _emissionRate * _startLifetime + 1.0);
    while (_owed >= 1.0) {
        _owed -= 1.0;
        Particle p;
        // Births span one and a half widths: at width 400, x runs from -100 to 500, so particles
        // drifting in from outside also reach the edges.
        const qreal x = -width() * 0.25 + unit(_random) * width() * 1.5;
        // Born spread over the first stretch of the fall, so a shower does not start as one line.
        p.position = {x, -_startSize.height() + unit(_random) * _startSpeed * std::min<qreal>(t, 0.1)};
        // Speed varies by 15 percent either way, so 100 gives 85 to 115; drift goes left or right
        // up to `_drift`, and lifetime varies by 20 percent.
        p.speed = _startSpeed * (0.85 + 0.3 * unit(_random));
        p.drift = _drift * (unit(_random) * 2.0 - 1.0);
        p.lifetime = _startLifetime * (0.8 + 0.4 * unit(_random));
        _particles.push_back(p);
    }
    if (!_particles.empty() || before != 0)
        update();
    // Compares counts only: as many births as removals in one frame emit nothing.
    if (before != _particles.size())
        emit aliveCountChanged();
    if (_particles.empty() && _emissionRate <= 0.0)
        UpdateTicking();
}

void ParticleSystem::RebuildPicture()
{
    // Drawn in device pixels to stay sharp: a size of 2 by 12 at ratio 1.5 gives 3 by 18. The
    // minimum of 1 keeps the image valid when the size is zero.
    const qreal scale = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(_startSize.width() * scale))),
        std::max(1, static_cast<int>(std::ceil(_startSize.height() * scale))));
    _picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it must be cleared before painting.
    _picture.fill(Qt::transparent);
    QPainter painter(&_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every particle starts turned the same way, so the turn is drawn into the shared picture.
    painter.translate(pixels.width() / 2.0, pixels.height() / 2.0);
    // `_startRotation` is in radians and QPainter takes degrees; the shifts before and after turn
    // the picture about its centre.
    painter.rotate(_startRotation * 180.0 / 3.14159265358979);
    painter.translate(-pixels.width() / 2.0, -pixels.height() / 2.0);
    if (_sprite.isValid() && !_sprite.isEmpty()) {
        QSvgRenderer svg(_sprite.isLocalFile() ? _sprite.toLocalFile() : _sprite.toString());
        svg.render(&painter, QRectF(QPointF(), QSizeF(pixels)));
    } else {
        QLinearGradient streak(0, 0, 0, pixels.height());
        // The faint end keeps the same colour with alpha 0, so the streak fades in from the top
        // without a change of hue.
        QColor faint = _startColor;
        faint.setAlphaF(0.0F);
        streak.setColorAt(0.0, faint);
        streak.setColorAt(1.0, _startColor);
        painter.setPen(Qt::NoPen);
        painter.setBrush(streak);
        const qreal r = pixels.width() / 2.0;
        painter.drawRoundedRect(QRectF(QPointF(), QSizeF(pixels)), r, r);
    }
    _pictureChanged = false;
}

QSGNode* ParticleSystem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data)
{
    (void)data;
    // Qt hands back the node returned last time, or null at first, so the cast holds as long as
    // this method returns only ParticlesNode. The GUI thread is blocked during this call, which is
    // why `_particles` is read without a lock.
    auto* root = static_cast<ParticlesNode*>(old);
    if (root == nullptr)
        root = new ParticlesNode;
    if (_pictureChanged || !root->texture) {
        RebuildPicture();
        root->texture.reset(window()->createTextureFromImage(_picture));
        // The old nodes still point at the texture just replaced, so they are removed here and
        // created again below.
        while (QSGNode* child = root->firstChild()) {
            root->removeChildNode(child);
            delete child;
        }
    }
    // One image node per particle, reused from frame to frame.
    int count = 0;
    for (QSGNode* child = root->firstChild(); child != nullptr; child = child->nextSibling())
        ++count;
    while (count < static_cast<int>(_particles.size())) {
        QSGImageNode* node = window()->createImageNode();
        node->setTexture(root->texture.get());
        node->setFiltering(QSGTexture::Linear);
        root->appendChildNode(node);
        ++count;
    }
    while (count > static_cast<int>(_particles.size())) {
        QSGNode* last = root->lastChild();
        root->removeChildNode(last);
        delete last;
        --count;
    }
    // Nodes and particles are now equal in number, so `child` is not null inside the loop. They
    // are paired by order alone; a node may show another particle in the next frame.
    QSGNode* child = root->firstChild();
    for (const auto& p : _particles) {
        auto* node = static_cast<QSGImageNode*>(child);
        // A particle's position is its centre, while the rectangle needs the top left corner.
        node->setRect(
            QRectF(p.position - QPointF(_startSize.width() / 2.0, _startSize.height() / 2.0), _startSize));
        node->markDirty(QSGNode::DirtyGeometry);
        child = child->nextSibling();
    }
    return root;
}

} // namespace tamzo::UI
