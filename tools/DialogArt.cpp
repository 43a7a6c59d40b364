// Dialog pictures: panels, cards and fields with a rim, buttons whose faces say what they do
// in words and signs, the coin shop with its title and its page-like offer (the shop's other
// look has the offer taken), the house advert's stand-in picture and the photo's watermark.
#include "tools/DialogArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "tools/IconStudio.h"
#include "tools/InterfaceIcons.h"
#include "tools/Lettering.h"
#include "tools/Painting.h"

namespace tools {

namespace {

using engine::Texture;
using game::scenes::ObjectRow;

const Color kInk{0.12f, 0.08f, 0.22f, 1};
const Color kHint{0.38f, 0.32f, 0.5f, 1};

// A fill from top to bottom inside a rim, round at the corners.
struct Look {
    Color top, bottom, rim;
};
const Look kPanel{{1, 0.97f, 0.99f, 1}, {0.94f, 0.89f, 0.97f, 1}, {0.56f, 0.42f, 0.72f, 1}};
const Look kField{{1, 1, 1, 1}, {0.96f, 0.96f, 1, 1}, {0.62f, 0.55f, 0.75f, 1}};
const Look kGold{{1, 0.95f, 0.72f, 1}, {0.99f, 0.8f, 0.42f, 1}, {0.78f, 0.52f, 0.12f, 1}};
const Look kGrey{{0.93f, 0.91f, 0.96f, 1}, {0.8f, 0.77f, 0.87f, 1}, {0.52f, 0.48f, 0.62f, 1}};
const Look kGreen{{0.66f, 0.92f, 0.62f, 1}, {0.45f, 0.8f, 0.47f, 1}, {0.22f, 0.5f, 0.28f, 1}};
const Look kRose{{1, 0.74f, 0.78f, 1}, {0.94f, 0.55f, 0.62f, 1}, {0.62f, 0.25f, 0.35f, 1}};
const Look kBlue{{0.7f, 0.85f, 1, 1}, {0.5f, 0.7f, 0.96f, 1}, {0.2f, 0.35f, 0.65f, 1}};
const Look kTeal{{0.72f, 0.96f, 0.92f, 1}, {0.48f, 0.84f, 0.8f, 1}, {0.15f, 0.5f, 0.45f, 1}};
const Look kPink{{1, 0.84f, 0.92f, 1}, {0.96f, 0.64f, 0.78f, 1}, {0.65f, 0.3f, 0.45f, 1}};
const Look kShop{{0.88f, 0.92f, 1, 1}, {0.8f, 0.76f, 0.97f, 1}, {0.35f, 0.3f, 0.6f, 1}};
const Look kPacks[] = {
    {{1, 0.88f, 0.74f, 1}, {0.92f, 0.68f, 0.48f, 1}, {0.6f, 0.38f, 0.2f, 1}},
    {{0.97f, 0.98f, 1, 1}, {0.8f, 0.82f, 0.9f, 1}, {0.45f, 0.47f, 0.58f, 1}},
    kGold,
    {{0.92f, 0.84f, 1, 1}, {0.74f, 0.6f, 0.96f, 1}, {0.42f, 0.28f, 0.65f, 1}},
};

// How far inside a box of w x h with corners `round` a point lies: negative outside.
float Inside(float x, float y, float w, float h, float round) {
    const float dx = std::max(round - x, x - (w - round)),
                dy = std::max(round - y, y - (h - round));
    if (dx > 0 && dy > 0)
        return round - std::sqrt(dx * dx + dy * dy);
    return std::min({x, y, w - x, h - y});
}

// A box in the look, `rim` texels of rim; `round` the corners' radius (half the height makes a
// pill).
Texture Boxed(int w, int h, const Look& look, float rim, float round) {
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    return Sampled(w, h, [&](float x, float y) {
        const float d = Inside(x, y, fw, fh, round);
        if (d < 0)
            return Color::clear();
        if (d < rim)
            return look.rim;
        return Mix(look.bottom, look.top, y / fh);
    });
}

// A sign of the interface's set in a square of `size` texels centred on (cx, cy).
void Sign(Texture& into, const std::string& sign, float cx, float cy, int size, Color ink) {
    Over(SignPicture(sign, size, ink), into, static_cast<int>(std::lround(cx - size / 2.0f)),
         static_cast<int>(std::lround(cy - size / 2.0f)));
}

// The coin of the coin counter, `size` texels, centred on (cx, cy).
void Coin(Texture& into, float cx, float cy, int size) {
    Texture coin;
    InterfacePicture("Coin", size, coin);
    Over(coin, into, static_cast<int>(std::lround(cx - size / 2.0f)),
         static_cast<int>(std::lround(cy - size / 2.0f)));
}

// A heap of one to four coins, two a row, standing on (cx, bottom), each `size` texels.
void CoinHeap(Texture& into, int coins, float cx, float bottom, int size) {
    for (int i = 0; i < coins; ++i) {
        const int row = i / 2, inRow = std::min(2, coins - row * 2);
        const float x = inRow == 1 ? cx : cx + (i % 2 ? 0.42f : -0.42f) * static_cast<float>(size);
        Coin(into, x, bottom + size / 2.0f + static_cast<float>(row) * size * 0.58f, size);
    }
}

// An offer's face: a sign and its words from the left, the coins it gives at the right.
void Offer(Texture& face, const std::string& sign, Color signInk, const std::string& words,
           const std::string& reward) {
    const float h = static_cast<float>(face.height), w = static_cast<float>(face.width);
    const int signSize = face.height - 8;
    Sign(face, sign, 6 + signSize / 2.0f, h / 2, signSize, signInk);
    Letter(face, words, 10 + signSize + LetteringWidth(words, 1) / 2.0f, h / 2, 1, kInk);
    const int coin = face.height - 10;
    Coin(face, w - 6 - coin / 2.0f, h / 2, coin);
    Letter(face, reward, w - 9 - coin - LetteringWidth(reward, 1) / 2.0f, h / 2, 1, kInk);
}

// A button face: its box, then a sign and a word side by side in the middle.
Texture Button(int w, int h, const Look& look, const std::string& word,
               const std::string& sign = {}) {
    Texture face = Boxed(w, h, look, 2, h / 2.0f);
    const int signSize = sign.empty() ? 0 : h - 8, gap = sign.empty() ? 0 : 3;
    const int width = signSize + gap + LetteringWidth(word, 1);
    const float left = (static_cast<float>(w) - width) / 2;
    if (!sign.empty())
        Sign(face, sign, left + signSize / 2.0f, h / 2.0f, signSize, kInk);
    Letter(face, word, left + signSize + gap + LetteringWidth(word, 1) / 2.0f, h / 2.0f, 1, kInk);
    return face;
}

// The rows by name, and a row's size on screen: its scale times its parents'.
class Layout {
  public:
    explicit Layout(std::span<const ObjectRow> rows) {
        for (const ObjectRow& r : rows)
            byName_[r.name] = &r;
    }
    const ObjectRow& Row(const std::string& name) const {
        auto it = byName_.find(name);
        if (it == byName_.end())
            throw std::runtime_error("no scene row " + name);
        return *it->second;
    }
    // Texels across and up of the quad's picture.
    std::pair<int, int> Texels(const std::string& name) const {
        float w = 1, h = 1;
        for (const ObjectRow* r = &Row(name); r;
             r = r->parent.empty() ? nullptr : &Row(r->parent)) {
            w *= std::fabs(r->scale.x);
            h *= std::fabs(r->scale.y);
        }
        return {static_cast<int>(std::lround(w * kDialogTexels)),
                static_cast<int>(std::lround(h * kDialogTexels))};
    }

  private:
    std::map<std::string, const ObjectRow*> byName_;
};

// The coin shop: its title, the page-like offer (or its thanks once liked) where that button
// lies, and how to close it.
Texture Shop(const Layout& layout, bool liked) {
    const auto [w, h] = layout.Texels("BuyCoinsScreen");
    Texture shop = Boxed(w, h, kShop, 4, 12);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float titleY = fh * 0.925f;
    Letter(shop, "Coin shop", fw / 2, titleY, 2, kInk);
    const int title = LetteringWidth("Coin shop", 2);
    Coin(shop, (fw - title) / 2 - 14, titleY, 16);
    Coin(shop, (fw + title) / 2 + 14, titleY, 16);
    Letter(shop, "Tap here to close", fw / 2, fh * 0.065f, 1, kHint);

    const ObjectRow& like = layout.Row("BuyPaket_FacebookLike");
    const int bw = static_cast<int>(std::lround(like.scale.x * fw)),
              bh = static_cast<int>(std::lround(like.scale.y * fh));
    Texture band = Boxed(bw, bh, liked ? kGrey : kPink, 2, 6);
    if (liked)
        Letter(band, "Page liked, thank you!", bw / 2.0f, bh / 2.0f, 1, kHint);
    else
        Offer(band, "Heart", {0.8f, 0.15f, 0.35f, 1}, "Like our page", "+500");
    Over(band, shop, static_cast<int>(std::lround((0.5f + like.position.x) * fw - bw / 2.0f)),
         static_cast<int>(std::lround((0.5f + like.position.y) * fh - bh / 2.0f)));
    return shop;
}

// Before any advert arrives: an invitation to the maker's other games.
Texture Advert(int w, int h) {
    const Look sky{{0.7f, 0.86f, 1, 1}, {0.98f, 0.84f, 0.95f, 1}, {0.35f, 0.3f, 0.6f, 1}};
    Texture ad = Boxed(w, h, sky, 4, 10);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Letter(ad, "More games", fw / 2, fh * 0.85f, 2, kInk);
    const int size = w / 4;
    Sign(ad, "Star", fw * 0.28f, fh * 0.58f, size, {0.98f, 0.72f, 0.2f, 1});
    Sign(ad, "Heart", fw * 0.72f, fh * 0.58f, size, {0.9f, 0.3f, 0.5f, 1});
    Sign(ad, "Play", fw * 0.5f, fh * 0.42f, size, {0.3f, 0.55f, 0.9f, 1});
    Letter(ad, "Tap to have a look", fw / 2, fh * 0.24f, 1, kInk);
    return ad;
}

// The buy dialog: a tag that buys its entry for 30 coins.
Texture BuyTag() {
    constexpr int kSize = 48;
    Texture tag = Boxed(kSize, kSize, kGreen, 2, 8);
    Letter(tag, "Buy", kSize / 2.0f, 34, 2, kInk);
    const int price = LetteringWidth("30", 2);
    Coin(tag, (kSize - price) / 2.0f - 4, 13, 14);
    Letter(tag, "30", kSize / 2.0f + 5, 13, 2, kInk);
    return tag;
}

}  // namespace

bool DialogPicture(const std::string& name, std::span<const ObjectRow> rows, Texture& out) {
    const Layout layout(rows);
    // The quad each picture is stretched over, when another row than its own name.
    static const std::map<std::string, std::string> kQuads = {
        {"QuitPanel", "QuitPanel"},
        {"RatePanel", "RatePanel"},
        {"DailyPanel", "DailyPanel"},
        {"DayCard", "Day1"},
        {"DayLocked", "DayLocked2"},
        {"DayOK", "DayOK"},
        {"NoInternet", "NoInternetPanel"},
        {"CoinShop", "BuyCoinsScreen"},
        {"TeksturaPosleLike", "BuyCoinsScreen"},
        {"ZantoAd", "ZantoAdPanel"},
        {"Icons", "Icons"},
        {"Watermark", "Watermark"},
    };
    auto texels = [&](const std::string& quad) {
        auto it = kQuads.find(quad);
        return layout.Texels(it == kQuads.end() ? quad : it->second);
    };
    struct Face {
        const Look* look;
        const char* word;
        const char* sign;
    };
    static const std::map<std::string, Face> kButtons = {
        {"Button_Quit", {&kRose, "Quit", ""}},
        {"Button_Noquit", {&kGreen, "Stay", ""}},
        {"Button_Rate", {&kGold, "Rate", "Star"}},
        {"Button_Norate", {&kGrey, "Not now", ""}},
        {"DayOK", {&kGreen, "Collect", ""}},
        {"PostButton", {&kBlue, "Post", "Send"}},
        {"EditTextButton", {&kGrey, "Cancel", ""}},
        {"RemoveAds", {&kGrey, "No ads", "NoAds"}},
        {"Restore", {&kGrey, "Restore", "Restore"}},
        {"ZantoAdRemoveAds", {&kRose, "Remove ads", ""}},
    };
    if (auto b = kButtons.find(name); b != kButtons.end()) {
        const auto [w, h] = texels(name);
        out = Button(w, h, *b->second.look, b->second.word, b->second.sign);
        return true;
    }
    if (name == "BuyPaket_AdColony") {
        const auto [w, h] = texels(name);
        out = Boxed(w, h, kTeal, 2, 6);
        Offer(out, "Play", kInk, "Watch a video", "+50");
        return true;
    }
    if (name.starts_with("BuyPaket") && name.size() == 9) {
        // A pack: a heap of coins on its left, growing with the pack; the amount and the price
        // are texts beside it.
        constexpr int kHeaps[] = {1, 2, 3, 4};
        const int pack = name[8] - '1';
        const auto [w, h] = texels(name);
        out = Boxed(w, h, kPacks[pack], 2, 6);
        CoinHeap(out, kHeaps[pack], 15, 3, 14);
        return true;
    }
    const std::map<std::string, const Look*> kPlain = {
        {"QuitPanel", &kPanel}, {"RatePanel", &kPanel}, {"DailyPanel", &kPanel},
        {"PostFrame", &kPanel}, {"DayCard", &kGold},    {"DayLocked", &kGrey},
    };
    if (auto p = kPlain.find(name); p != kPlain.end()) {
        const auto [w, h] = texels(name);
        out = Boxed(w, h, *p->second, name.starts_with("Day") ? 2 : 3,
                    name.starts_with("Day") ? 4 : 10);
        return true;
    }
    if (name == "PostTextBg") {
        const auto [w, h] = texels(name);
        out = Boxed(w, h, kField, 2, 5);
        Sign(out, "Pencil", static_cast<float>(w) - 12, 11, 14, kHint);
        Letter(out, "Tap to write",
               static_cast<float>(w) - 24 - LetteringWidth("Tap to write", 1) / 2.0f, 11, 1, kHint);
        return true;
    }
    if (name == "NoInternet") {
        const auto [w, h] = texels(name);
        out = Boxed(w, h, kPanel, 3, 8);
        Sign(out, "WifiOff", 22, h / 2.0f, h - 14, {0.75f, 0.25f, 0.35f, 1});
        Letter(out, "Tap to close",
               static_cast<float>(w) - 8 - LetteringWidth("Tap to close", 1) / 2.0f, 9, 1, kHint);
        return true;
    }
    if (name == "CoinShop" || name == "TeksturaPosleLike") {
        out = Shop(layout, name == "TeksturaPosleLike");
        return true;
    }
    if (name == "ZantoAd") {
        const auto [w, h] = texels(name);
        out = Advert(w, h);
        return true;
    }
    if (name == "BuyItem") {
        out = BuyTag();
        return true;
    }
    if (name == "Icons") {
        // How the doll is posed: the gestures of the pose stage.
        const auto [w, h] = texels(name);
        Look card = kPanel;
        card.top.a = card.bottom.a = 0.88f;
        out = Boxed(w, h, card, 2, 6);
        Letter(out, "Drag: turn", w / 2.0f, h * 0.7f, 1, kInk);
        Letter(out, "Pinch: zoom", w / 2.0f, h * 0.3f, 1, kInk);
        return true;
    }
    if (name == "Watermark") {
        const auto [w, h] = texels(name);
        out = Texture(w, h);
        const Color white{1, 1, 1, 0.9f}, rim{0.25f, 0.15f, 0.4f, 0.75f};
        Letter(out, "Dress-up", w / 2.0f, h * 0.7f, 1, white, &rim);
        Letter(out, "Wardrobe", w / 2.0f, h * 0.3f, 1, white, &rim);
        return true;
    }
    return false;
}

}  // namespace tools
