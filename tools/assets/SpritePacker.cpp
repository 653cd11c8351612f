/*
 * Draws one SVG into one to three pictures and writes a record with a line for each. The source is
 * parsed here for its attributes and includes, while librsvg gets the text itself to draw from.
 * Each picture then goes through Emit, which trims it, writes the PNG and returns its line. The
 * dimmed one is derived from pixels already drawn, whereas the icon is a second rendering of a
 * wrapped copy. The record is written last, so a fault on the way leaves no new one.
 */
#include "Bitmap.h"
#include "Packers.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>

namespace pack
{
namespace
{

constexpr double kDefaultDensity = 1.5; // Pixels per canvas unit: sharp at 1080x1920.
constexpr double kIconDensity = 2;      // The unlock panels show icons enlarged.
constexpr double kIconSide = 150;
constexpr int kMaxPixelSide = 4096;
constexpr std::string_view kIconAtlas = "DressUpIcon";
constexpr std::string_view kIconStyle = ".icon-only { display: inline !important; }";

// What an index says about a sprite besides its trim, in canvas units.
struct Metrics
{
    double width = 0;
    double height = 0;
    double density = kDefaultDensity;
    std::vector<double> border = {0, 0, 0, 0};
};

// Makes the C release function part of the deleter's type, so an Owned stores no function pointer
// and cannot be given the wrong one. unique_ptr skips it for null, which is what a failed load
// returns.
template <class T, auto Release>
struct Releaser
{
    void operator()(T* object) const { Release(object); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

pugi::xml_document LoadXml(const Path& file)
{
    const std::string text = ReadFile(file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (!result)
    {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw SourceError(file, static_cast<int>(line), result.description());
    }
    return document;
}

void CollectIncludes(const pugi::xml_document& document, const Path& file, std::set<Path>& includes)
{
    for (const pugi::xpath_node& include : document.select_nodes("//*[local-name()='include']"))
    {
        // An href is relative to the file that holds it, not to the first source. Normalising lets
        // "a/../b.svg" and "b.svg" count as one file.
        const Path included = (file.parent_path() / include.node().attribute("href").value()).lexically_normal();
        if (!std::filesystem::is_regular_file(included))
            throw SourceError(file, fmt::format("includes {}, which does not exist", included.string()));
        // Files already in the set are not entered again, so includes that form a circle come to
        // an end. A text include is a dependency too, but it need not be XML and is not parsed.
        if (includes.insert(included).second && include.node().attribute("parse").value() != std::string_view("text"))
            CollectIncludes(LoadXml(included), included, includes);
    }
}

std::string MakefileWord(const Path& path)
{
    return fmt::to_string(fmt::join(Split(path.string(), ' '), "\\ "));
}

void WriteDependencies(const pugi::xml_document& document, const Path& source, const Path& record)
{
    std::set<Path> files{source};
    CollectIncludes(document, source, files);
    std::string rule = MakefileWord(record) + ":";
    for (const Path& file : files)
        rule += " " + MakefileWord(file);
    WriteFile(record.string() + ".d", rule + "\n");
}

Metrics ReadMetrics(pugi::xml_node root, const Path& source)
{
    // A missing width or height reads as 0, so the check below refuses that as well.
    Metrics metrics{root.attribute("width").as_double(), root.attribute("height").as_double(),
                    root.attribute("data-density").as_double(kDefaultDensity)};
    if (metrics.width <= 0 || metrics.height <= 0 || metrics.density <= 0)
        throw SourceError(source, "the root's width, height and data-density must be above 0");
    // At a density of 1.5, a side of 2730 units makes 4095 pixels and passes; 2731 makes 4096.5
    // and does not.
    if (std::max(metrics.width, metrics.height) * metrics.density > kMaxPixelSide)
        throw SourceError(source, fmt::format("is larger than {} pixels: lower its data-density", kMaxPixelSide));
    if (const pugi::xml_attribute border = root.attribute("data-border"))
        metrics.border = Numbers(border.value(), 4, source, "data-border");
    return metrics;
}

Bitmap ToBitmap(cairo_surface_t* surface)
{
    // Cairo asks for this before its pixels are read directly, as drawing may still be pending.
    cairo_surface_flush(surface);
    Bitmap bitmap{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
    // Rows of this format are exactly 4 bytes per pixel with no padding, so the picture can be
    // read as one run.
    const std::span premultiplied(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)),
                                  static_cast<size_t>(bitmap.width * bitmap.height));
    bitmap.pixels.reserve(premultiplied.size());
    for (const uint32_t argb : premultiplied)
    {
        const uint32_t alpha = argb >> 24;
        const auto channel = [&](int shift) {
            const uint32_t value = (argb >> shift) & 255;
            // Undoes cairo's premultiplied alpha, rounding to the nearest: 64 at alpha 128 gives
            // (64 * 255 + 64) / 128 = 128. Alpha 0 is set apart because it would divide by zero.
            return static_cast<uint8_t>(alpha == 0 ? 0 : std::min(255u, (value * 255 + alpha / 2) / alpha));
        };
        bitmap.pixels.push_back({channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)});
    }
    return bitmap;
}

Bitmap Rasterise(const std::string& svg, const Path& source, const Metrics& metrics, std::string_view style = {})
{
    GError* error = nullptr;
    // Sees `error` by reference, and so the message of the call that has just failed. A failure
    // without one still throws.
    const auto check = [&](bool succeeded) {
        if (!succeeded)
            throw SourceError(source, error ? error->message : "cannot be drawn");
    };

    // The text comes from memory and has no place of its own; this gives librsvg the file against
    // which relative references are resolved.
    const Owned<GFile, g_object_unref> base(g_file_new_for_path(source.c_str()));
    // The stream borrows the text without copying it, so `svg` must outlive the loading.
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    check(handle != nullptr);
    if (!style.empty())
        check(rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(style.data()), style.size(),
                                         &error));

    // Stretched to whole pixels, so that a shape which fills the sprite has no half-covered last row.
    const int width = std::max(1, static_cast<int>(std::lround(metrics.width * metrics.density)));
    const int height = std::max(1, static_cast<int>(std::lround(metrics.height * metrics.density)));
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // The scale follows the rounded size: 33 units at 1.5 make 49.5, hence 50 pixels, and the
    // scale is 50 / 33. The viewport can therefore stay in canvas units.
    cairo_scale(context.get(), width / metrics.width, height / metrics.height);
    const RsvgRectangle viewport{0, 0, metrics.width, metrics.height};
    check(rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error));
    return ToBitmap(surface.get());
}

// The drawing nested, at its own coordinates, in a document that shows only its data-icon region.
std::string IconSvg(pugi::xml_node root, const Path& source, const Metrics& metrics)
{
    const std::vector<double> region = Numbers(root.attribute("data-icon").value(), 4, source, "data-icon");
    // Without a viewBox, the drawing's coordinates are simply its width and height from the
    // origin.
    std::vector<double> box{0, 0, metrics.width, metrics.height};
    if (const pugi::xml_attribute viewBox = root.attribute("viewBox"))
        box = Numbers(viewBox.value(), 4, source, "viewBox");

    pugi::xml_document document;
    // A copy in a document of its own, so the changes below do not touch the source's tree.
    pugi::xml_node nested = document.append_copy(root);
    // Replaces the attribute whether or not the root has it. With its place and size equal to its
    // viewBox, the nested drawing is neither moved nor scaled, so data-icon means the same in the
    // wrapper. Overflow is visible because the region may reach past the viewBox.
    const auto set = [&](const char* name, auto value) {
        nested.remove_attribute(name);
        nested.append_attribute(name) = value;
    };
    set("x", box[0]);
    set("y", box[1]);
    set("width", box[2]);
    set("height", box[3]);
    set("overflow", "visible");
    std::ostringstream drawing;
    nested.print(drawing, "", pugi::format_raw);

    // The clip matters when the region is not square: it is then fitted into the square picture
    // with bars at two sides, where the rest of the drawing would show.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="{1} {2} {3} {4}">)"
                       R"(<clipPath id="data-icon"><rect x="{1}" y="{2}" width="{3}" height="{4}"/></clipPath>)"
                       R"svg(<g clip-path="url(#data-icon)">{5}</g></svg>)svg",
                       kIconSide, region[0], region[1], region[2], region[3], drawing.str());
}

// Writes the picture and returns its line of the record: the atlas, then the line of that atlas's index.
std::string Emit(const Bitmap& bitmap, const Metrics& metrics, const Path& spriteDir, std::string_view atlas,
                 const std::string& name)
{
    // The margins of a nine-slice belong to its borders.
    const bool sliced = std::ranges::any_of(metrics.border, [](double side) { return side > 0; });
    const Bitmap::Region trim = sliced ? bitmap.Whole() : bitmap.VisibleRegion();
    bitmap.WritePng(spriteDir / atlas / (name + ".png"), trim);
    // Width and height are the untrimmed size in canvas units, while the trim is in pixels.
    // PackSpriteIndexes groups by the first cell and strips it.
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", atlas, name, metrics.width, metrics.height,
                       metrics.density, trim.left, trim.top, trim.width, trim.height, fmt::join(metrics.border, "\t"));
}

} // namespace

void PackSprite(const Path& source, const std::string& atlas, const Path& spriteDir, const Path& record)
{
    const pugi::xml_document document = LoadXml(source);
    WriteDependencies(document, source, record);

    const pugi::xml_node root = document.document_element();
    const Metrics metrics = ReadMetrics(root, source);
    const std::string name = source.stem();
    const Bitmap bitmap = Rasterise(ReadFile(source), source, metrics);

    std::string lines = Emit(bitmap, metrics, spriteDir, atlas, name);
    if (root.attribute("data-dimmed").as_bool())
        lines += Emit(bitmap.Dimmed(), metrics, spriteDir, atlas, name + "_unactive");
    if (root.attribute("data-icon"))
    {
        // The borders keep their zeros, so an icon is trimmed even when its sprite is a
        // nine-slice.
        const Metrics icon{kIconSide, kIconSide, kIconDensity};
        // Icons share one atlas whatever the sprite's own, so two sources of the same file name
        // clash here even from different atlases; PackSpriteIndexes reports that.
        lines += Emit(Rasterise(IconSvg(root, source, metrics), source, icon, kIconStyle), icon, spriteDir, kIconAtlas,
                      name);
    }
    WriteFile(record, lines);
}

} // namespace pack
