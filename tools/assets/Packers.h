// One function for each kind of source; docs/content.md describes the formats. A fault throws SourceError.
#pragma once

#include "Files.h"

#include <span>

namespace pack
{

// Rasterises an SVG, and the sprites derived from it, into `spriteDir`. Their index lines go to `record`, and the
// files that the SVG includes to the Makefile-style `record`.d.
void PackSprite(const Path& source, const std::string& atlas, const Path& spriteDir, const Path& record);

// Joins the records named in `recordList` into one index per atlas, and deletes the pictures that none of them lists.
void PackSpriteIndexes(const Path& recordList, const Path& spriteDir);

// Joins the sources into one table. A source with '@' in its name is a variant: its rows replace those of their key.
void PackTable(std::span<const Path> sources, const Path& output);

// The same for texts, of which only the key and the column headed `language` are kept.
void PackTexts(std::span<const Path> sources, const std::string& language, const Path& output);

void PackLevel(const Path& source, const Path& output);

// Performs an ABC score into Ogg Vorbis. The intermediate files are named `scratch` plus an extension.
void PackSound(const Path& source, const Path& soundFont, const Path& scratch, const Path& output);

} // namespace pack
