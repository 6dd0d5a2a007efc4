/*
 * Draws one frame's command list into the play area with an SDL renderer. draw() stores the area,
 * paints bars and background, sets the viewport so that commands use coordinates relative to the
 * area, and then runs the commands in list order, later ones on top. Textures come from two caches
 * that are told when the frame ends. When a target surface is given, untinted pictures at their
 * own size may be blitted straight onto it, bypassing the renderer. Whole-pixel rectangles, opaque
 * copies and skipped clears cut the per-pixel work.
 */
#include "platform/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fl {

namespace {

// Clamped first because a value outside the byte range would not survive the cast; 0.5 becomes
// 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color Colour(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// The modulation stays on the texture, which is cached and shared, so it has to be set again for
// each use.
void Tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// An opaque picture is copied without blending unless it is being faded.
void Tint(const SpriteCache::Texture& t, Color c) {
    Tint(t.texture, c);
    SDL_SetTextureBlendMode(t.texture, t.opaque && Byte(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Whole pixels, so a texture made at the drawn size is copied one to one.
SDL_Rect Snap(const RectF& r) {
    // Position and size are rounded separately, so equal sizes stay equal wherever they lie. A
    // side of 0.3 still becomes one pixel.
    int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    return {x, y, std::max(1, static_cast<int>(std::lround(r.w))), std::max(1, static_cast<int>(std::lround(r.h)))};
}

// The result is never negative: -0.25 gives 0.75, so scrolling backwards wraps as well.
float Frac(float v) { return v - std::floor(v); }

// Compared as bytes, so 0.999 counts as full.
bool Untinted(Color c) { return Byte(c.r) == 255 && Byte(c.g) == 255 && Byte(c.b) == 255 && Byte(c.a) == 255; }

}  // namespace

// With no target surface, direct() declines and everything goes through the renderer.
SceneDrawer::SceneDrawer(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(target), sprites_(renderer, target != nullptr), texts_(renderer) {}

// Copies to the target surface without scaling, tint, rotation or flip, so callers must rule those
// out first. False means nothing was drawn and the renderer has to do it.
bool SceneDrawer::direct(const SpriteCache::Texture& tex, const SDL_Rect* src, SDL_Rect dst, const SDL_Rect* clip) {
    if (!target_ || !tex.surface) return false;
    // Work the renderer has queued lies underneath.
    SDL_RenderFlush(renderer_);
    // The renderer's viewport does not apply to a surface blit, so the area's origin is added by
    // hand to both the clip and the destination.
    SDL_Rect bounds = clip ? *clip : SDL_Rect{0, 0, area_.w, area_.h};
    bounds.x += area_.x;
    bounds.y += area_.y;
    SDL_SetClipRect(target_, &bounds);
    dst.x += area_.x;
    dst.y += area_.y;
    SDL_BlitSurface(tex.surface, src, target_, &dst);
    // The clip belongs to the target surface and would otherwise cut later blits.
    SDL_SetClipRect(target_, nullptr);
    return true;
}


void SceneDrawer::draw(const RenderList& list, const SDL_Rect& playArea) {
    // Must be set before coversArea() and the commands, which measure against it.
    area_ = playArea;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Color bg = list.clearColor;
    // Only the first command can replace the clear, since it alone has nothing drawn beneath it.
    bool covered = !list.commands.empty() && coversArea(list.commands.front());
    // One pass over the pixels: the bars and the background together when there are no bars.
    if (area_.x > 0 || area_.y > 0 || area_.w < ow || area_.h < oh) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderSetViewport(renderer_, &area_);
        SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
        // Starts at 0, 0 because the viewport now places the origin at the play area's corner.
        SDL_Rect all{0, 0, area_.w, area_.h};
        SDL_RenderFillRect(renderer_, &all);
    } else {
        // The ground usually paints every pixel first anyway.
        SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
        if (!covered) SDL_RenderClear(renderer_);
        SDL_RenderSetViewport(renderer_, &area_);
    }
    for (const DrawCommand& c : list.commands) {
        switch (c.kind) {
            case DrawCommand::Kind::Sprite: sprite(c); break;
            case DrawCommand::Kind::Surface: surface(c); break;
            case DrawCommand::Kind::Text: text(c); break;
            case DrawCommand::Kind::Rect: rect(c); break;
        }
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    sprites_.endFrame();
    texts_.endFrame();
}

// True only if this command leaves no background pixel showing: an opaque tiled picture at full
// alpha whose rectangle reaches all four sides of the area.
bool SceneDrawer::coversArea(const DrawCommand& c) {
    if (c.kind != DrawCommand::Kind::Surface || Byte(c.color.a) < 255 || c.tiling.x <= 0 || c.tiling.y <= 0)
        return false;
    SDL_Rect dst = Snap(c.rect);
    if (dst.x > 0 || dst.y > 0 || dst.x + dst.w < area_.w || dst.y + dst.h < area_.h) return false;
    // The same tile size as surface() computes, so both ask the cache for the same picture.
    int tw = std::max(1, static_cast<int>(std::lround(dst.w / c.tiling.x)));
    int th = std::max(1, static_cast<int>(std::lround(dst.h / c.tiling.y)));
    return sprites_.get(c.asset, tw, th).opaque;
}

void SceneDrawer::sprite(const DrawCommand& c) {
    SDL_Rect dst = Snap(c.rect);
    SpriteCache::Texture tex = sprites_.get(c.asset, dst.w, dst.h);
    SDL_Texture* t = tex.texture;
    if (!t) return;
    Tint(tex, c.color);
    // A radial fill of 1 or more falls through to the ordinary copy.
    if (c.fill == FillMethod::Radial360 && c.fillAmount < 1) {
        radial(t, c, dst);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    SDL_Rect src{0, 0, tw, th};
    if (c.fill == FillMethod::Horizontal && c.fillAmount < 1) {
        // Source and destination shrink by the same share, so the picture is cut off rather than
        // squeezed: a 200 pixel wide texture at 0.25 shows its left 50 columns.
        src.w = static_cast<int>(std::lround(tw * c.fillAmount));
        dst.w = static_cast<int>(std::lround(dst.w * c.fillAmount));
        if (src.w <= 0 || dst.w <= 0) return;
    }
    int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    // Neither cut nor scaled. ownSize is weaker: it also allows a cut picture, as long as it is
    // copied one to one.
    bool whole = src.w == tw && src.h == th && dst.w == tw && dst.h == th;
    bool ownSize = src.w == dst.w && src.h == dst.h;
    if (c.angle == 0 && flip == 0 && ownSize && Untinted(c.color) && direct(tex, &src, dst)) return;
    // The core is measured in texture pixels, so it fits only an uncut, unscaled drawing; a faded
    // picture needs blending throughout.
    if (c.angle == 0 && flip == 0 && whole && tex.core.w > 0 && Byte(c.color.a) == 255)
        cored(tex, dst);
    else if (c.angle == 0 && flip == 0)
        SDL_RenderCopy(renderer_, t, &src, &dst);
    else
        SDL_RenderCopyEx(renderer_, t, &src, &dst, c.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Blends only the rim and copies the core without blending. For a 100x100 picture with an 80x80
// core in the middle, 3600 pixels are blended and 6400 merely copied.
void SceneDrawer::cored(const SpriteCache::Texture& tex, const SDL_Rect& dst) {
    const SDL_Rect& k = tex.core;
    int w = dst.w, h = dst.h;
    // Rim: above and below the core at full width, then left and right of it.
    const SDL_Rect rim[4] = {{0, 0, w, k.y}, {0, k.y + k.h, w, h - k.y - k.h}, {0, k.y, k.x, k.h},
                             {k.x + k.w, k.y, w - k.x - k.w, k.h}};
    SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
    for (const SDL_Rect& r : rim) {
        // A core that touches an edge leaves an empty strip on that side.
        if (r.w <= 0 || r.h <= 0) continue;
        SDL_Rect d{dst.x + r.x, dst.y + r.y, r.w, r.h};
        SDL_RenderCopy(renderer_, tex.texture, &r, &d);
    }
    SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_NONE);
    SDL_Rect d{dst.x + k.x, dst.y + k.y, k.w, k.h};
    SDL_RenderCopy(renderer_, tex.texture, &k, &d);
}

void SceneDrawer::radial(SDL_Texture* t, const DrawCommand& c, const SDL_Rect& dst) {
    // Clockwise from twelve o'clock: whole quarters are plain copies, only the quarter the
    // sweep ends in is a fan of triangles (slow on the software renderer).
    int hw = dst.w / 2, hh = dst.h / 2;
    // Right and lower quarters take the remainder, so an odd width of 101 splits into 50 and 51
    // without a gap.
    const SDL_Rect quarters[4] = {
        {hw, 0, dst.w - hw, hh}, {hw, hh, dst.w - hw, dst.h - hh}, {0, hh, hw, dst.h - hh}, {0, 0, hw, hh}};
    int tw = dst.w, th = dst.h;
    if (t) SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    // Converts destination pixels to texture pixels, as the texture may have another size.
    float sx = static_cast<float>(tw) / dst.w, sy = static_cast<float>(th) / dst.h;
    // A fill of 0.6 gives two whole quarters, and the fan then covers the sweep from 0.5 to 0.6.
    // The cap keeps the loop inside the array.
    int whole = std::min(4, static_cast<int>(c.fillAmount * 4));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
    for (int i = 0; i < whole; ++i) {
        const SDL_Rect& q = quarters[i];
        SDL_Rect d{dst.x + q.x, dst.y + q.y, q.w, q.h};
        if (!t) {
            SDL_RenderFillRect(renderer_, &d);
            continue;
        }
        SDL_Rect src{static_cast<int>(std::lround(q.x * sx)), static_cast<int>(std::lround(q.y * sy)),
                     static_cast<int>(std::lround(q.w * sx)), static_cast<int>(std::lround(q.h * sy))};
        SDL_RenderCopy(renderer_, t, &src, &d);
    }
    float from = whole * 0.25f;
    // A fill that ends exactly on a quarter, or is zero, needs no fan.
    if (whole >= 4 || c.fillAmount <= from) return;
    float cx = static_cast<float>(dst.x + hw), cy = static_cast<float>(dst.y + hh);
    SDL_Color col{Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a)};
    if (t) {
        // The vertices carry the tint.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    auto vertex = [&](float px, float py) {
        // Texture coordinates run from 0 to 1 across the whole destination, so the fan lines up
        // with the quarters already copied.
        return SDL_Vertex{{px, py}, col, {(px - dst.x) / dst.w, (py - dst.y) / dst.h}};
    };
    auto edge = [&](float turn) {
        // Turn 0 points straight up, since y grows downward on the screen.
        float a = turn * 2 * static_cast<float>(M_PI);
        float dx = std::sin(a), dy = -std::cos(a);
        float k = 1.0f / std::max(std::fabs(dx), std::fabs(dy));  // onto the square's edge
        // Half sizes are picked per side to match the uneven quarters. A turn of 0.125 stretches
        // to (1, -1), the top right corner.
        float ex = dx >= 0 ? dst.w - hw : hw, ey = dy >= 0 ? dst.h - hh : hh;
        return vertex(cx + dx * k * ex, cy + dy * k * ey);
    };
    const int steps = 16;
    std::vector<SDL_Vertex> verts{vertex(cx, cy)};
    // Seventeen edge points after the centre, both ends included, make sixteen triangles.
    for (int i = 0; i <= steps; ++i) verts.push_back(edge(from + (c.fillAmount - from) * i / steps));
    std::vector<int> idx;
    // Each triangle joins the centre, vertex 0, to two neighbouring edge points.
    for (int i = 1; i < static_cast<int>(verts.size()) - 1; ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, t, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

void SceneDrawer::surface(const DrawCommand& c) {
    // Also keeps the divisions below away from zero.
    if (c.tiling.x <= 0 || c.tiling.y <= 0) return;
    SDL_Rect dst = Snap(c.rect);
    // A 400 pixel wide rectangle with a tiling of 4 asks for tiles 100 pixels wide.
    int tw = std::max(1, static_cast<int>(std::lround(dst.w / c.tiling.x)));
    int th = std::max(1, static_cast<int>(std::lround(dst.h / c.tiling.y)));
    SpriteCache::Texture tex = sprites_.get(c.asset, tw, th);
    SDL_Texture* t = tex.texture;
    if (!t) return;
    // Replaces the requested size by the texture's real one, so the tiles are laid out by what is
    // actually copied.
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    Tint(tex, c.color);
    // Texture coordinate u at the left edge is offset.x; v at the bottom edge is offset.y,
    // rising upward, and a picture's top row is its v = 1.
    SDL_Rect clip{std::max(dst.x, 0), std::max(dst.y, 0), 0, 0};
    // Together with the corner above, this is the rectangle cut to the play area; an empty result
    // means nothing is visible.
    clip.w = std::min(dst.x + dst.w, area_.w) - clip.x;
    clip.h = std::min(dst.y + dst.h, area_.h) - clip.y;
    if (clip.w <= 0 || clip.h <= 0) return;
    // On this path direct() clips by itself, so the renderer's clip is needed only on the other
    // one.
    bool straight = Untinted(c.color) && tex.surface && target_;
    if (!straight) SDL_RenderSetClipRect(renderer_, &clip);
    // With an offset of 0.25 and 100 pixel tiles the first tile starts 25 pixels left of the edge,
    // so the edge shows the picture from its quarter point.
    int x0 = dst.x - static_cast<int>(std::lround(Frac(c.offset.x) * tw));
    // The same shift downward: 25 pixels of the lowest tile hang below the rectangle and are
    // clipped.
    int bottom = dst.y + dst.h + static_cast<int>(std::lround(Frac(c.offset.y) * th));
    // Rows are laid from the bottom up until one would end above the visible part; rows still
    // below it are skipped.
    for (int y = bottom - th; y + th > clip.y; y -= th) {
        if (y >= clip.y + clip.h) continue;
        for (int x = x0; x < clip.x + clip.w; x += tw) {
            if (x + tw <= clip.x) continue;
            SDL_Rect d{x, y, tw, th};
            if (!straight || !direct(tex, nullptr, d, &clip)) SDL_RenderCopy(renderer_, t, nullptr, &d);
        }
    }
    // Left in place, the clip would also cut the commands that follow.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneDrawer::text(const DrawCommand& c) {
    float ax = AnchorX(c.anchor), ay = AnchorY(c.anchor);
    // Zero stands for no wrapping, so wrapped text asks for at least one pixel.
    int wrap = c.wrap ? std::max(1, static_cast<int>(std::lround(c.rect.w))) : 0;
    const TextCache::Rendered* r = texts_.get(
        c.text, {.px = c.fontPx, .bold = c.bold, .wrapWidth = wrap, .align = static_cast<int>(ax * 2),
                 .colour = Colour(c.color), .outline = c.outlinePx, .outlineColour = Colour(c.outlineColor)});
    SDL_Rect dst;
    if (!r) {
        // No font: a bar where the text would be, so its absence shows.
        int w = static_cast<int>(c.fontPx * 0.55f * c.text.size()), h = c.fontPx;
        // Ten bytes of text at 20 pixels give a bar of 110 by 20, placed by the same anchor
        // fractions as real text.
        dst = {static_cast<int>(c.rect.x + (c.rect.w - w) * ax), static_cast<int>(c.rect.y + (c.rect.h - h) * ay), w, h};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, 255, 0, 255, Byte(c.color.a));
        SDL_RenderFillRect(renderer_, &dst);
        return;
    }
    // The letters are placed; their outline reaches out around them.
    int o = r->outline;
    // The texture includes the outline on each side. With a 200 pixel rectangle at 0, a texture
    // 104 wide, an outline of 2 and a fraction of 0.5, the letters start at 50 and the texture at
    // 48.
    dst = {static_cast<int>(std::lround(c.rect.x + (c.rect.w - (r->w - 2 * o)) * ax)) - o,
           static_cast<int>(std::lround(c.rect.y + (c.rect.h - (r->h - 2 * o)) * ay)) - o, r->w, r->h};
    SDL_SetTextureAlphaMod(r->texture, Byte(c.color.a));
    if (c.angle == 0)
        SDL_RenderCopy(renderer_, r->texture, nullptr, &dst);
    else
        SDL_RenderCopyEx(renderer_, r->texture, nullptr, &dst, c.angle, nullptr, SDL_FLIP_NONE);
}

void SceneDrawer::rect(const DrawCommand& c) {
    SDL_Rect dst = Snap(c.rect);
    if (c.fill == FillMethod::Radial360 && c.fillAmount < 1) {
        // Without a texture, radial() fills the quarters and the fan with the plain colour.
        radial(nullptr, c, dst);
        return;
    }
    if (c.fill == FillMethod::Horizontal) dst.w = static_cast<int>(std::lround(dst.w * c.fillAmount));
    // Snap() gives at least one pixel, but a small fill can round down to none.
    if (dst.w <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, c.color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
    SDL_RenderFillRect(renderer_, &dst);
}

}  // namespace fl
