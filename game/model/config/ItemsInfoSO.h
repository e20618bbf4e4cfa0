#pragma once

#include "game/model/config/AttributeKeys.h"
#include "game/model/config/ClothKeys.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/FloatPair.h"
#include "game/model/config/ItemSO.h"
#include "game/model/config/LocalizedText.h"

#include <QtCore/QObject>

#include <string>

namespace tamzo::GameData {

/// The captions of item information: attributes, info lines, what an item unlocks and its modifiers.
class ItemsInfoSO
{
    Q_GADGET

public:
    /// The per-minute rates that show as 0% and 100%.
    static constexpr FloatPair AttributesRange {0.005F, 0.04F};

    struct Attribute
    {
        /// The attribute's caption.
        LocalizedText StringLocalized;

        template <typename V> void Fields(V& v) { v("StringLocalized", StringLocalized); }
    };

    class Modificator
    {
    public:
        /// The caption with its `Value` argument: a whole percentage, or the value's own text.
        [[nodiscard]] std::string GetString(float value) const;
        /// What the caption's `Value` argument shows.
        [[nodiscard]] std::string GetValueText(float value) const;
        [[nodiscard]] const LocalizedText& StringLocalized() const { return _stringLocalized; }

        template <typename V> void Fields(V& v)
        {
            v("_formatAsProcent", _formatAsProcent);
            v("_stringLocalized", _stringLocalized);
        }

    private:
        bool _formatAsProcent = false;
        LocalizedText _stringLocalized;
    };

    Dictionary<ItemSO::InfoType, LocalizedText> InfoLocalized;
    Dictionary<ItemSO::UnlockableType, LocalizedText> UnlockableLocalized;
    Dictionary<ItemSO::ModificatorType, Modificator> ModificatorLocalized;
    /// For each body slot, the per-minute rates that show as 0% and 100% on worn clothes.
    Dictionary<ClothKeys::ClothSlot, FloatPair> ClothRange;

    /// "Caption: +N%;" and a line break, N placing the rate within `AttributesRange`.
    [[nodiscard]] std::string GetAttribute(AttributeKeys::AttributeType attribute, float value) const;
    /// The same, placed within the slot's `ClothRange`.
    [[nodiscard]] std::string GetClothAttribute(
        AttributeKeys::AttributeType attribute, ClothKeys::ClothSlot slot, float value) const;
    /// The percentage that a rate shows within a range, rounded with halves to the even neighbour.
    [[nodiscard]] static int Percent(float value, FloatPair range);
    [[nodiscard]] const Dictionary<AttributeKeys::AttributeType, Attribute>& AttributesLocalized() const
    {
        return _attributesLocalized;
    }

    template <typename V> void Fields(V& v)
    {
        v("_attributesLocalized", _attributesLocalized);
        v("InfoLocalized", InfoLocalized);
        v("UnlockableLocalized", UnlockableLocalized);
        v("ModificatorLocalized", ModificatorLocalized);
        v("ClothRange", ClothRange);
    }

private:
    [[nodiscard]] std::string Caption(AttributeKeys::AttributeType attribute, int percent) const;

    Dictionary<AttributeKeys::AttributeType, Attribute> _attributesLocalized;
};

} // namespace tamzo::GameData
