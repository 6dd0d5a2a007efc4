// Developer tool: rasterises the game's SVG sprites through SDL2_image (nanosvg) exactly as the
// game does at load, and writes PNG contact sheets, tiling checks and mock screenshots to look at.
//
//   svgcheck render <in.svg> <w> <h> <out.png>
//   svgcheck sheet  <out.png> <cell-px> <in.svg>...   sprites on a checker, numbered in order
//   svgcheck tile   <ground.svg> <px> <out.png>       two copies stacked; prints the seam difference
//   svgcheck mock   <assets-dir> <theme> <char> <out.png>   a 720x1280 in-run composition
//
// Every loaded file is also scanned for SVG features that nanosvg ignores.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, which lintSvg
// reports as unreadable, just as it does an empty file.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// nanosvg silently drops these; a sprite using them renders differently from what an editor shows.
int lintSvg(const std::string& path) {
    // Returns the number of problems found, but loadSvg ignores it: the messages are warnings and
    // the sprite is still drawn.
    const std::string text = readText(path);
    if (text.empty()) {
        std::fprintf(stderr, "%s: cannot read\n", path.c_str());
        return 1;
    }
    int problems = 0;
    const char* unsupported[] = {"<text", "<filter", "<mask", "<clipPath", "<use", "<symbol",
                                 "<style", "<pattern", "<image", "class=", "rgba("};
    // These are plain substring searches, so a tag counts once however often it occurs, and a
    // match inside an XML comment counts too.
    for (const char* tag : unsupported) {
        if (text.find(tag) != std::string::npos) {
            std::fprintf(stderr, "%s: uses unsupported '%s'\n", path.c_str(), tag);
            ++problems;
        }
    }
    // Only the opening tag is searched, so a width on some inner shape cannot satisfy the check.
    // With no <svg at all, head is empty and all three attributes are reported. The leading space
    // in " width=" keeps stroke-width= from matching.
    const auto svgOpen = text.find("<svg");
    const auto svgEnd = text.find('>', svgOpen);
    const std::string head = svgOpen == std::string::npos ? "" : text.substr(svgOpen, svgEnd - svgOpen);
    for (const char* attr : {"viewBox=", " width=", " height="}) {
        if (head.find(attr) == std::string::npos) {
            std::fprintf(stderr, "%s: <svg> lacks %s\n", path.c_str(), attr);
            ++problems;
        }
    }
    return problems;
}

// Returns a surface the caller must free, or null once the reason has been printed. Callers read
// the size from the surface, since it can differ from the box they asked for.
SDL_Surface* loadSvg(const std::string& path, int w, int h) {
    lintSvg(path);
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
    // The loader leaves the stream open, so it is closed here before the result is tested, which
    // covers success and failure alike.
    SDL_RWclose(rw);
    if (!raw) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), IMG_GetError());
        return nullptr;
    }
    // One fixed format of four bytes per pixel lets cmdTile compare rows byte by byte.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}

// The new surface starts fully transparent, and the caller frees it.
SDL_Surface* newCanvas(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

// cell must be above zero, since it is both the loop step and a divisor. Squares that overrun the
// right or bottom edge are clipped by SDL.
void fillChecker(SDL_Surface* s, int cell) {
    for (int y = 0; y < s->h; y += cell)
        for (int x = 0; x < s->w; x += cell) {
            SDL_Rect r{x, y, cell, cell};
            const bool odd = ((x / cell) + (y / cell)) % 2;
            SDL_FillRect(s, &r, odd ? SDL_MapRGB(s->format, 120, 120, 128) : SDL_MapRGB(s->format, 150, 150, 158));
        }
}

// 3x5 digit glyphs, one row per 3 bits.
const unsigned char kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

// value must not be negative, because a minus sign has no glyph to index. Each digit is 3 columns
// plus 1 of spacing, and the backing box adds a border of px on every side: 12 at px 2 gets a box
// of 18 by 14.
void drawNumber(SDL_Surface* s, int x, int y, int value, int px) {
    const std::string digits = std::to_string(value);
    SDL_Rect back{x - px, y - px, static_cast<int>(digits.size()) * 4 * px + px, 7 * px};
    SDL_FillRect(s, &back, SDL_MapRGB(s->format, 20, 20, 30));
    for (char c : digits) {
        const unsigned char* g = kDigits[c - '0'];
        // The mask 4 >> col tests 4, 2 and 1 for columns 0 to 2, so the highest bit is the left
        // one. A row value of 6 fills the left and middle columns.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g[row] & (4 >> col)) {
                    SDL_Rect r{x + col * px, y + row * px, px, px};
                    SDL_FillRect(s, &r, SDL_MapRGB(s->format, 255, 240, 80));
                }
        x += 4 * px;
    }
}

// Prints the reason on failure. The surface still belongs to the caller either way.
bool save(SDL_Surface* s, const std::string& out) {
    if (IMG_SavePNG(s, out.c_str()) != 0) {
        std::fprintf(stderr, "%s: %s\n", out.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

int cmdRender(int argc, char** argv) {
    // argc counts the program and the subcommand too. Returning 2 makes main print the usage text,
    // while 1 means an error that has already been reported.
    if (argc != 6) return 2;
    SDL_Surface* s = loadSvg(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (!s) return 1;
    std::printf("%s -> %dx%d\n", argv[2], s->w, s->h);
    const bool ok = save(s, argv[5]);
    SDL_FreeSurface(s);
    return ok ? 0 : 1;
}

int cmdSheet(int argc, char** argv) {
    if (argc < 5) return 2;
    const std::string out = argv[2];
    const int cell = std::atoi(argv[3]);
    const int n = argc - 4;
    // Fits as many columns as 1400 px allow, but no more than there are sprites, and at least one
    // even for huge cells. With cell 100 and 30 sprites that is 1400 / 108 = 12 columns and,
    // rounding up, 3 rows.
    const int cols = std::min(n, std::max(1, 1400 / (cell + 8)));
    const int rows = (n + cols - 1) / cols;
    const int pad = 8;
    SDL_Surface* sheet = newCanvas(cols * (cell + pad) + pad, rows * (cell + pad) + pad);
    fillChecker(sheet, 16);
    for (int i = 0; i < n; ++i) {
        const int cx = pad + (i % cols) * (cell + pad);
        const int cy = pad + (i / cols) * (cell + pad);
        SDL_Rect frame{cx, cy, cell, cell};
        SDL_FillRect(sheet, &frame, SDL_MapRGB(sheet->format, 136, 136, 144));
        std::printf("%2d  %s\n", i, argv[4 + i]);
        SDL_Surface* s = loadSvg(argv[4 + i], cell, cell);
        // A sprite that fails to load leaves its frame blank, and the later ones keep the numbers
        // printed in the list.
        if (!s) continue;
        // Centres a sprite that does not fill the cell: one of 100 by 60 in a cell of 100 moves
        // down by 20.
        SDL_Rect dst{cx + (cell - s->w) / 2, cy + (cell - s->h) / 2, s->w, s->h};
        SDL_BlitSurface(s, nullptr, sheet, &dst);
        SDL_FreeSurface(s);
        // Drawn after the sprite so that the number stays on top.
        drawNumber(sheet, cx + 3, cy + 3, i, 2);
    }
    const bool ok = save(sheet, out);
    SDL_FreeSurface(sheet);
    return ok ? 0 : 1;
}

int cmdTile(int argc, char** argv) {
    if (argc != 5) return 2;
    const int px = std::atoi(argv[3]);
    SDL_Surface* s = loadSvg(argv[2], px, px);
    if (!s) return 1;
    // Seam check: the colour step from the last row into the first should look like any
    // other row-to-row step inside the tile.
    auto rowDiff = [&](int a, int b) {
        // Rows are pitch bytes apart, which may be more than width times 4, so pitch finds the row
        // while only the real pixel bytes are compared. The result is the mean difference per
        // channel byte, alpha included, from 0 to 255.
        const auto* pa = reinterpret_cast<const Uint8*>(s->pixels) + a * s->pitch;
        const auto* pb = reinterpret_cast<const Uint8*>(s->pixels) + b * s->pitch;
        double sum = 0;
        for (int i = 0; i < s->w * 4; ++i) sum += std::abs(int(pa[i]) - int(pb[i]));
        return sum / (s->w * 4);
    };
    double inner = 0;
    for (int y = 1; y < s->h; ++y) inner += rowDiff(y - 1, y);
    // There are h - 1 neighbouring pairs, so the tile needs at least two rows. The figures are
    // only printed for a person to judge and do not affect the exit code.
    inner /= (s->h - 1);
    std::printf("seam step %.2f, mean inner step %.2f\n", rowDiff(s->h - 1, 0), inner);
    SDL_Surface* out = newCanvas(s->w, s->h * 2);
    // loadSvg turned blending on. Here the pixels must be copied as they are, alpha included,
    // rather than blended into the empty canvas.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_Rect a{0, 0, s->w, s->h}, b{0, s->h, s->w, s->h};
    SDL_BlitSurface(s, nullptr, out, &a);
    SDL_BlitSurface(s, nullptr, out, &b);
    const bool ok = save(out, argv[4]);
    SDL_FreeSurface(out);
    SDL_FreeSurface(s);
    return ok ? 0 : 1;
}

struct Placed {
    std::string path;
    float x, y, w, h, angle;  // centre in px, fit box in px, degrees clockwise
};

int cmdMock(int argc, char** argv) {
    if (argc != 6) return 2;
    const std::string dir = argv[2], theme = dir + "/themes/" + argv[3] + "/", c = argv[4];
    const int W = 720, H = 1280;
    // The canvas is 3.5556 units wide, which makes a unit about 202.5 px. Sizes below are
    // multiples of it, so 0.2 units is 40.5 px and is cut to 40 when loaded.
    const float unit = W / 3.5556f;
    SDL_Surface* canvas = newCanvas(W, H);
    // The renderer draws straight into canvas, so canvas must outlive it; the end of the function
    // destroys the renderer first.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(canvas);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);

    auto draw = [&](const Placed& p) {
        SDL_Surface* s = loadSvg(p.path, int(p.w), int(p.h));
        // A missing sprite is left out and the rest of the picture is still composed.
        if (!s) return;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Uses the size actually loaded, so the sprite stays centred on its point even when it
        // does not fill its fit box. The null centre in the next call makes it rotate about its
        // own middle.
        SDL_FRect dst{p.x - s->w / 2.f, p.y - s->h / 2.f, float(s->w), float(s->h)};
        SDL_RenderCopyExF(r, t, nullptr, &dst, p.angle, nullptr, SDL_FLIP_NONE);
        SDL_DestroyTexture(t);
        SDL_FreeSurface(s);
    };

    // Ground tiles one screen width square, offset so a seam falls mid-screen.
    for (float y = -W * 0.4f; y < H; y += W) draw({theme + "ground.svg", W / 2.f, y + W / 2.f, float(W), float(W), 0});
    // Centred at y 180 with a height of 360, so its box covers the top of the screen from 0 to
    // 360.
    draw({theme + "hills.svg", W / 2.f, W / 4.f, float(W), float(W) / 2.f, 0});
    const float u = unit;
    // List order is paint order: later entries cover earlier ones where they overlap.
    std::vector<Placed> items = {
        {theme + "tree.svg", 0.55f * u, 430, 0.75f * u, 0.95f * u, 0},
        {theme + "tree.svg", 2.9f * u, 520, 0.75f * u, 0.95f * u, 0},
        {theme + "rock.svg", 2.3f * u, 700, 0.6f * u, 0.5f * u, 0},
        {theme + "log.svg", 1.2f * u, 600, 1.3f * u, 0.45f * u, 0},
        {theme + "ice.svg", 0.6f * u, 820, 0.55f * u, 0.6f * u, 0},
        {theme + "flag.svg", 2.0f * u, 420, 0.3f * u, 0.6f * u, 0},
        {theme + "snowbank.svg", 3.0f * u, 900, 0.9f * u, 0.5f * u, 0},
        {dir + "/pickups/gem.svg", 1.6f * u, 760, 0.2f * u, 0.2f * u, 0},
        {dir + "/pickups/magnet.svg", 2.9f * u, 680, 0.24f * u, 0.24f * u, 0},
        {dir + "/pickups/shield.svg", 0.4f * u, 660, 0.24f * u, 0.24f * u, 0},
        {dir + "/trail/trail" + c + ".svg", 2.4f * u, 820, 0.2f * u, 0.2f * u, 0},
    };
    for (const auto& p : items) draw(p);
    // The chain: five pieces along a zig-zag behind the character.
    const float cx = 1.6f * u, cy = 1000;
    for (int i = 0; i < 5; ++i) {
        // The distance also scales the sideways swing, so the zig-zag widens further back. Piece 0
        // sits straight below the character at 131.6 px; piece 1 is 192.4 px down and about 53 px
        // to the left.
        const float d = (0.65f + 0.3f * i) * u;
        draw({dir + "/trail/trail" + c + ".svg", cx - 0.35f * d * std::sin(i * 0.9f), cy + d, 0.2f * u, 0.2f * u, -20});
    }
    // Drawn after the chain so the character covers its near end. The second character likewise
    // follows its bubble and appears in front of it.
    draw({dir + "/characters/character" + c + ".svg", cx, cy, 0.45f * u, 0.45f * u, 25});
    draw({dir + "/pickups/shield_bubble.svg", 1.6f * u + 1.0f * u, cy + 40, 0.6f * u, 0.6f * u, 0});
    draw({dir + "/characters/character" + c + ".svg", 1.6f * u + 1.0f * u, cy + 40, 0.45f * u, 0.45f * u, -25});
    // Flushes drawing that the renderer may still have queued, so it must come before the canvas
    // is saved.
    SDL_RenderPresent(r);
    const bool ok = save(canvas, argv[5]);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(canvas);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    const std::string cmd = argc > 1 ? argv[1] : "";
    // Stays 2 for a missing or unknown command, and a subcommand returns 2 for a wrong argument
    // count, so both reach the usage text. The value is also the exit code.
    int rc = 2;
    if (cmd == "render") rc = cmdRender(argc, argv);
    else if (cmd == "sheet") rc = cmdSheet(argc, argv);
    else if (cmd == "tile") rc = cmdTile(argc, argv);
    else if (cmd == "mock") rc = cmdMock(argc, argv);
    if (rc == 2)
        std::fprintf(stderr,
                     "usage: svgcheck render <in.svg> <w> <h> <out.png>\n"
                     "       svgcheck sheet <out.png> <cell-px> <in.svg>...\n"
                     "       svgcheck tile <ground.svg> <px> <out.png>\n"
                     "       svgcheck mock <assets-dir> <theme> <char-index> <out.png>\n");
    SDL_Quit();
    return rc;
}
