/*
 * Turns the scene into a flat list of draw commands. The world pass walks the object tree from its
 * roots, gathers one item per visible renderer, then sorts the items and appends their commands.
 * The interface pass then appends its own commands in layout order, without sorting. Group alpha
 * is folded into each command's colour along the way, and things too small or fully transparent
 * are dropped before they reach the list.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/render/AlphaGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SurfaceRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace fl {

namespace {

// Tint scales the colour channels only, so it darkens without fading; alpha is multiplied
// separately and clamped to 0..1.
Color WithAlpha(Color c, float alpha, float tint = 1) {
    return {c.r * tint, c.g * tint, c.b * tint, std::clamp(c.a * alpha, 0.0f, 1.0f)};
}

// The unit of sorting. A particle system puts all its particles in one item, so nothing else can
// be sorted in between them.
struct WorldItem {
    int order;
    float z;
    size_t seq;
    std::vector<DrawCommand> commands;
};

// Call visit for each root object, then finish once, since finish moves the commands out of the
// items. The Screen is held by reference and must outlive the pass.
class WorldPass {
public:
    WorldPass(const Camera& cam, const Screen& screen) : screen_(screen) {
        Vec3 c = cam.gameObject().position();
        center_ = {c.x, c.y};
        // orthographicSize is half the visible height in world units: 1280 pixels with size 5
        // gives 128 pixels per unit. A size of zero or less gives 0, which makes every item too
        // small to be kept.
        ppu_ = cam.orthographicSize > 0 ? screen.height / (2 * cam.orthographicSize) : 0;
        view_ = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    }

    // Alpha is passed by value, so a group affects its own object and descendants but not its
    // siblings. Returning early skips the whole subtree.
    void visit(const GameObject& o, float alpha) {
        if (!o.activeSelf() || o.pendingDestroy()) return;
        // Interface trees are drawn by the canvas pass.
        if (o.GetComponent<Canvas>()) return;
        if (const auto* g = o.GetComponent<AlphaGroup>(); g && g->enabled()) alpha *= g->alpha;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
                sprite(o, *s, alpha);
            else if (auto* f = dynamic_cast<const SurfaceRenderer*>(c.get()))
                surface(o, *f, alpha);
            else if (auto* t = dynamic_cast<const TextMesh*>(c.get()))
                text(o, *t, alpha);
            else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()))
                particles(o, *p, alpha);
        }
        for (const GameObject* ch : o.children()) visit(*ch, alpha);
    }

    void finish(std::vector<DrawCommand>& out) {
        // seq is the order of the tree walk, so items with equal order and z keep a fixed order
        // from frame to frame instead of flickering.
        std::stable_sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;  // farther first
            return a.seq < b.seq;
        });
        for (auto& it : items_)
            for (auto& c : it.commands) out.push_back(std::move(c));
    }

private:
    // World y points up and screen y down, hence the subtraction. With the camera at the origin,
    // 128 pixels per unit and a 720 × 1280 screen, world (1, 2) lands at (488, 384).
    Vec2 toScreen(Vec3 w) const {
        return {(w.x - center_.x) * ppu_ + screen_.width * 0.5f, screen_.height * 0.5f - (w.y - center_.y) * ppu_};
    }
    RectF rectAt(Vec2 c, float w, float h) const { return {c.x - w * 0.5f, c.y - h * 0.5f, w, h}; }
    // A turned rectangle is on screen if its bounding square is.
    bool visible(const RectF& r, float angle) const {
        if (angle == 0) return view_.intersects(r);
        // The diagonal is the widest the rectangle can reach at any angle: 30 × 40 is tested as a
        // 50 × 50 square. This may keep something just off screen but does not drop a visible
        // corner.
        float d = std::sqrt(r.w * r.w + r.h * r.h);
        return view_.intersects(rectAt(r.center(), d, d));
    }
    void add(const GameObject& o, int order, DrawCommand cmd) {
        items_.push_back({order, o.position().z, seq_++, {}});
        items_.back().commands.push_back(std::move(cmd));
    }

    void sprite(const GameObject& o, const SpriteRenderer& s, float alpha) {
        Vec3 sc = o.lossyScale();
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Sprite;
        cmd.asset = s.sprite;
        // A negative scale means mirroring, so the size uses its absolute value and the sign goes
        // into the flip flags below.
        cmd.rect = rectAt(toScreen(o.position()), std::fabs(s.size.x * sc.x) * ppu_, std::fabs(s.size.y * sc.y) * ppu_);
        // Negated because the object's angle is counter-clockwise with y up, while a command's
        // angle is clockwise on screen.
        cmd.angle = -o.rotation();
        cmd.flipX = sc.x < 0;
        cmd.flipY = sc.y < 0;
        cmd.color = WithAlpha(s.color, alpha);
        // Less than half a pixel in either direction is treated as nothing to draw.
        if (cmd.rect.w < 0.5f || cmd.rect.h < 0.5f || cmd.color.a <= 0 || !visible(cmd.rect, cmd.angle)) return;
        add(o, s.sortingOrder, std::move(cmd));
    }

    void surface(const GameObject& o, const SurfaceRenderer& f, float alpha) {
        Vec3 sc = o.lossyScale();
        const Material& m = f.material();
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Surface;
        cmd.asset = m.texture;
        cmd.rect = rectAt(toScreen(o.position()), std::fabs(f.size.x * sc.x) * ppu_, std::fabs(f.size.y * sc.y) * ppu_);
        cmd.tiling = m.tiling;
        cmd.offset = m.offset;
        cmd.color = WithAlpha(m.color, alpha);
        // No angle is set on a surface command, so the plain rectangle test is enough here.
        if (cmd.rect.w < 0.5f || cmd.rect.h < 0.5f || cmd.color.a <= 0 || !view_.intersects(cmd.rect)) return;
        add(o, f.sortingOrder, std::move(cmd));
    }

    void text(const GameObject& o, const TextMesh& t, float alpha) {
        if (t.text.empty()) return;
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.text = t.text;
        // An empty rectangle marks just the anchor point, because the size of the text is not
        // known here. For the same reason text is not tested against the view.
        cmd.rect = rectAt(toScreen(o.position()), 0, 0);
        // The height follows the vertical scale only: characterSize 0.3 at scale 1 and 128 pixels
        // per unit is 38.4, rounded to 38.
        cmd.fontPx = static_cast<int>(std::lround(t.characterSize * std::fabs(o.lossyScale().y) * ppu_));
        cmd.anchor = t.anchor;
        cmd.bold = t.bold;
        cmd.angle = -o.rotation();
        cmd.color = WithAlpha(t.color, alpha);
        if (cmd.fontPx < 1 || cmd.color.a <= 0) return;
        add(o, t.sortingOrder, std::move(cmd));
    }

    void particles(const GameObject& o, const ParticleSystem& p, float alpha) {
        if (p.particles().empty()) return;
        WorldItem item{p.sortingOrder, o.position().z, seq_++, {}};
        Vec3 sc = o.lossyScale();
        // The geometric mean of the two scales keeps particles square under uneven scaling: 4 by 1
        // enlarges them by 2.
        float k = std::sqrt(std::fabs(sc.x * sc.y)) * ppu_;
        for (const Particle& q : p.particles()) {
            DrawCommand cmd;
            cmd.kind = p.sprite.empty() ? DrawCommand::Kind::Rect : DrawCommand::Kind::Sprite;
            cmd.asset = p.sprite;
            float px = q.size * k;
            // TransformPoint takes the particle from the object's local space to the world, so
            // live particles follow the object when it moves.
            cmd.rect = rectAt(toScreen(o.TransformPoint({q.position.x, q.position.y, 0})), px, px);
            // Plain squares are left upright whatever their rotation; only sprites are turned.
            cmd.angle = p.sprite.empty() ? 0 : -(o.rotation() + q.rotation);
            cmd.color = WithAlpha(p.colorOf(q), alpha);
            if (px < 0.5f || cmd.color.a <= 0 || !visible(cmd.rect, cmd.angle)) continue;
            item.commands.push_back(std::move(cmd));
        }
        // A system with no visible particle adds no item; the sequence number it took leaves a
        // harmless gap.
        if (!item.commands.empty()) items_.push_back(std::move(item));
    }

    const Screen& screen_;
    Vec2 center_;
    float ppu_ = 0;
    RectF view_;
    std::vector<WorldItem> items_;
    size_t seq_ = 0;
};

// Nodes arrive back to front, so commands are appended as they come. An element's image goes in
// before its text, which puts the text on top of its own background.
void InterfacePass(const Scene& scene, const Screen& screen, std::vector<DrawCommand>& out) {
    for (const UiNode& n : LayoutInterface(scene, screen)) {
        if (n.alpha <= 0) continue;
        const GameObject& o = *n.object;
        if (const auto* img = o.GetComponent<Image>(); img && img->enabled()) {
            DrawCommand cmd;
            cmd.kind = img->sprite.empty() ? DrawCommand::Kind::Rect : DrawCommand::Kind::Sprite;
            cmd.asset = img->sprite;
            cmd.rect = n.rect;
            cmd.angle = n.angle;
            cmd.color = WithAlpha(img->color, n.alpha, n.tint);
            cmd.fill = img->fillMethod;
            cmd.fillAmount = img->fillAmount();
            // fillAmount matters only with a fill method; an image with FillMethod::None is drawn
            // whole even if its amount is 0.
            bool empty = cmd.fill != FillMethod::None && cmd.fillAmount <= 0;
            if (!empty && cmd.color.a > 0 && cmd.rect.w >= 0.5f && cmd.rect.h >= 0.5f) out.push_back(std::move(cmd));
        }
        if (const auto* t = o.GetComponent<Text>(); t && t->enabled() && !t->text.empty()) {
            DrawCommand cmd;
            cmd.kind = DrawCommand::Kind::Text;
            cmd.text = t->text;
            cmd.rect = n.rect;
            // Reference pixels become screen pixels here: fontSize 40 at pixelScale 1.5 gives 60.
            cmd.fontPx = static_cast<int>(std::lround(t->fontSize * n.pixelScale));
            cmd.bold = t->bold;
            cmd.anchor = t->alignment;
            cmd.wrap = true;
            cmd.angle = n.angle;
            cmd.color = WithAlpha(t->color, n.alpha, n.tint);
            // Its own alpha only: the text's alpha fades the outlined letters as a whole.
            cmd.outlinePx = static_cast<int>(std::lround(t->outline * n.pixelScale));
            cmd.outlineColor = WithAlpha(t->outlineColor, 1, n.tint);
            if (cmd.fontPx >= 1 && cmd.color.a > 0) out.push_back(std::move(cmd));
        }
    }
}

}  // namespace

RenderList BuildRenderList(const Scene& scene, const Screen& screen) {
    RenderList list;
    if (const Camera* cam = scene.mainCamera()) {
        list.clearColor = cam->background;
        WorldPass world(*cam, screen);
        // Only roots are visited from here, because visit descends into children itself; starting
        // from every object would draw children more than once.
        for (const GameObject* o : scene.objects())
            if (!o->parent()) world.visit(*o, 1);
        world.finish(list.commands);
    }
    // Must follow finish, since position in the list is what puts the interface over the world.
    InterfacePass(scene, screen, list.commands);
    return list;
}

}  // namespace fl
