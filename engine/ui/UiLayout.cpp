/*
 * Computes the screen rectangle, alpha and tint of each active interface element. Outermost
 * canvases are sorted, then each subtree is walked depth first in reference pixels with y up, and
 * results are converted to screen pixels with y down. Parents are written before their children,
 * so the list runs back to front: drawing follows it forwards, and hit testing searches it
 * backwards.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/render/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace fl {

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressedTint = 0.8f;
constexpr float kDisabledTint = 0.6f;

// Local reference coordinates (relative to an element's pivot, y up) to canvas coordinates.
struct Affine {
    float sx = 1, sy = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {tx + sx * p.x, ty + sy * p.y}; }
    // Composes a child's placement with this one: the translation is scaled by the parent, and the
    // scales multiply. With sx 2 and tx 10, a child at x 5 with scale 3 gets tx 20 and sx 6.
    Affine then(Vec2 translate, Vec2 scale) const {
        return {sx * scale.x, sy * scale.y, tx + sx * translate.x, ty + sy * translate.y};
    }
};

struct Walker {
    float scale;       // screen pixels per reference pixel
    float canvasH;     // canvas height in reference pixels
    std::vector<UiNode>& out;

    // pMin and pSize describe the parent's rectangle in the parent's own coordinates, relative to
    // its pivot; the parent transform maps those to the canvas.
    void visit(const GameObject& o, const Affine& parent, Vec2 pMin, Vec2 pSize, float alpha, float tint) {
        if (!o.activeSelf() || o.pendingDestroy()) return;
        const auto* rt = o.GetComponent<RectTransform>();
        Vec2 aMin{0, 0}, aMax{1, 1}, pivot{0.5f, 0.5f}, delta{0, 0};
        if (rt && rt->enabled()) {
            aMin = rt->anchorMin;
            aMax = rt->anchorMax;
            pivot = rt->pivot;
            delta = rt->sizeDelta;
        }
        Vec2 anchorLo{pMin.x + aMin.x * pSize.x, pMin.y + aMin.y * pSize.y};
        Vec2 anchorHi{pMin.x + aMax.x * pSize.x, pMin.y + aMax.y * pSize.y};
        Vec2 size{anchorHi.x - anchorLo.x + delta.x, anchorHi.y - anchorLo.y + delta.y};
        Vec3 lp = o.localPosition();
        // The pivot is interpolated between the anchors, then shifted by the local position. With
        // anchors 0 and 1 on a parent 720 wide from 0, pivot 0.5 and x 10, it lands at 370.
        Vec2 pivotAt{anchorLo.x + (anchorHi.x - anchorLo.x) * pivot.x + lp.x,
                     anchorLo.y + (anchorHi.y - anchorLo.y) * pivot.y + lp.y};
        Vec3 ls = o.localScale();
        Vec2 s{ls.x, ls.y};

        if (const auto* g = o.GetComponent<AlphaGroup>(); g && g->enabled()) alpha *= g->alpha;
        if (const auto* b = o.GetComponent<Button>(); b && b->enabled()) {
            if (!b->interactable)
                tint *= kDisabledTint;
            else if (b->pressed()) {
                tint *= kPressedTint;
                // Shrinking the scale rather than the size carries the pressed look to the
                // children too, about the button's pivot.
                s = s * kPressedScale;
            }
        }
        Affine mine = parent.then(pivotAt, s);
        // The element's lower left corner seen from its own pivot: size 100 with pivot 0.5 gives
        // -50.
        Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
        Vec2 a = mine.apply(lo), b = mine.apply({lo.x + size.x, lo.y + size.y});
        // A negative scale swaps the corners, so they are reordered to keep width and height from
        // turning negative.
        float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
        float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
        UiNode n;
        n.object = const_cast<GameObject*>(&o);
        // The y axis is flipped here: y1 is the upper edge in canvas coordinates, so its distance
        // from canvasH becomes the top of the screen rectangle.
        n.rect = {x0 * scale, (canvasH - y1) * scale, (x1 - x0) * scale, (y1 - y0) * scale};
        n.pixelScale = std::fabs(mine.sy) * scale;
        n.angle = -o.rotation();
        n.alpha = alpha;
        n.tint = tint;
        out.push_back(n);
        for (const GameObject* c : o.children()) visit(*c, mine, lo, size, alpha, tint);
    }
};

}  // namespace

std::vector<UiNode> LayoutInterface(const Scene& scene, const Screen& screen) {
    std::vector<UiNode> out;
    std::vector<const Canvas*> canvases;
    for (const Canvas* c : scene.FindAll<Canvas>()) {
        // A canvas inside another one is laid out as part of the outer one.
        bool nested = false;
        for (const GameObject* p = c->gameObject().parent(); p && !nested; p = p->parent())
            nested = p->GetComponent<Canvas>() != nullptr;
        if (c->enabled() && !nested) canvases.push_back(c);
    }
    // A stable sort keeps canvases with equal sortingOrder in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    float scale = Canvas::ScaleFor(screen);
    // A screen without area gives scale 0; leaving here avoids the divisions below.
    if (scale <= 0) return out;
    // The canvas covers the whole screen, not just the reference area: 1080 × 2400 at scale 1.5 is
    // 720 × 1600.
    Vec2 size{screen.width / scale, screen.height / scale};
    for (const Canvas* c : canvases) {
        const GameObject& root = c->gameObject();
        float alpha = 1;
        // The walk starts below the canvas, so groups above it, and its own further down, have to
        // be multiplied in by hand.
        for (const GameObject* p = root.parent(); p; p = p->parent())
            if (const auto* g = p->GetComponent<AlphaGroup>(); g && g->enabled()) alpha *= g->alpha;
        Walker w{scale, size.y, out};
        // The canvas itself spans the screen; its children lay out inside it.
        UiNode top;
        top.object = const_cast<GameObject*>(&root);
        top.rect = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
        top.pixelScale = scale;
        if (const auto* g = root.GetComponent<AlphaGroup>(); g && g->enabled()) alpha *= g->alpha;
        top.alpha = alpha;
        out.push_back(top);
        // Children start from the identity, so the canvas object's own position and scale do not
        // affect the layout.
        Affine identity;
        for (const GameObject* ch : root.children()) w.visit(*ch, identity, {0, 0}, size, alpha, 1);
    }
    return out;
}

}  // namespace fl
