#pragma once
// The three kinds of skin. A skin is a kind and an index from 0 in the catalogue list of that
// kind; in the character list male skins sit at even and female skins at odd indices.

namespace woffin {

enum class ETypeSkin { Character = 0, House = 1, Background = 2 };

}  // namespace woffin
