#pragma once

#include "ServiceRow.h"
#include "engine/PricingKind.h"

#include <QStringList>
#include <QStringView>
#include <span>
#include <string_view>

// The fixed list of services, read-only for the whole run: the design services and studies,
// the spatial plans, the supervision options 0-14 and the consulting entries, in that order.
// Within each family the rows follow their menus, so iterating lists every menu in order.
namespace vesk {

// The menu of supervision and consulting, and its entry that opens the supervision panel.
inline constexpr std::u16string_view kSupervisionMenu = u"&Nadzor i savjet";
inline constexpr std::u16string_view kSupervisionPanelEntry = u"&Nadzor";

std::span<const ServiceRow> catalogueRows();

// The row behind a menu entry, matched exactly with the "&" marks: ({"&Građ. inž.",
// "&Niskogradnja"}, "&Ceste"). Supervision rows answer to ({"&Nadzor i savjet", "&Nadzor"},
// their option caption).
const ServiceRow* findMenuEntry(const QStringList& menuPath, QStringView caption);

// The same with the "&" marks left out and menu, submenus and caption joined by "/":
// "Građ. inž./Niskogradnja/Ceste", "Nadzor i savjet/Nadzor/zgrada".
const ServiceRow* findMenuEntryPlain(QStringView path);

// Supervision option optNdz(index), 0-14; nullptr for any other index.
const ServiceRow* supervisionRow(int index);

// The supervision option whose code is this ("zgrade", "kraj", ...); nullptr for another code.
const ServiceRow* supervisionRowWithCode(QStringView code);

// The first design, spatial or consulting row with this code (case matters); supervision
// rows, which reuse design codes, are not searched.
const ServiceRow* firstRowWithCode(QStringView code);

// How a row is priced: by the curves' norm hours, or by one of the percentage fees.
PricingKind pricingKindOf(const ServiceRow& row);

} // namespace vesk
