#pragma once
// The words drawn into the pictures, one set a language: the same drawing
// code paints every set, the main one into the game directory, each other
// into a folder of its own there.

namespace art {

struct Words {
    const char* folder;  // a folder of the game directory; "" for the main set, in the directory itself

    // The title screen: a line over the name, the name, the series, what the game is.
    const char* title_over;
    const char* title;
    const char* series;
    const char* title_under;

    // The sponsor: its name (on its advert, its office and its street sign),
    // what it is, its slogan and branches (the advert), the two words beside
    // its umbrella (the office), and the address line written under its
    // picture (adr.dat).
    const char* sponsor;
    const char* sponsor_kind;
    const char* sponsor_slogan;
    const char* sponsor_branches;
    const char* sponsor_left;
    const char* sponsor_right;
    const char* sponsor_address;

    // The closing picture: good-bye and the name with its series.
    const char* farewell;
    const char* closing_name;

    // The bankruptcy picture.
    const char* bankrupt;
    const char* bankrupt_under;

    // The bank's advert: its name and its slogan.
    const char* our_bank;
    const char* bank_slogan;

    // The halls: the exchange's board, the bank's information window, the
    // stencil on the warehouse's big crate (two lines).
    const char* board_title;
    const char* inquiries;
    const char* crate_top;
    const char* crate_bottom;

    // The street's signs.
    const char* bank_sign;
    const char* warehouse_sign;
    const char* transport_sign;
    const char* post_sign;
    const char* agency_sign;
    const char* exchange_sign;

    // The map: the country, the compass's north and the cities in the game's order.
    const char* country;
    const char* north;
    const char* cities[6];
};

inline constexpr Words kRussian{
    .folder = "",
    .title_over = "ИГРА",
    .title = "Торвел",
    .series = "серия «Фартовия»",
    .title_under = "оптовая торговля в шести городах",
    .sponsor = "ОМКА",
    .sponsor_kind = "страховая корпорация",
    .sponsor_slogan = "Кто застрахован в ОМКА - улыбается чаще.",
    .sponsor_branches = "филиалы во всех городах Фартовии",
    .sponsor_left = "надёжно",
    .sponsor_right = "выгодно",
    .sponsor_address = "Адрес: 140703, г. Столицыно, Страховой бульвар, 7. Тел. 211-47-70",
    .farewell = "До новых встреч!",
    .closing_name = "Торвел  -  серия «Фартовия»",
    .bankrupt = "БАНКРОТ",
    .bankrupt_under = "кошелёк пуст",
    .our_bank = "НАШ БАНК",
    .bank_slogan = "надёжно  -  выгодно  -  удобно",
    .board_title = "КОТИРОВКИ ТОВАРНОЙ БИРЖИ",
    .inquiries = "СПРАВКИ",
    .crate_top = "НЕ",
    .crate_bottom = "КАНТОВАТЬ",
    .bank_sign = "БАНК",
    .warehouse_sign = "СКЛАД",
    .transport_sign = "ТРАНСАГЕНТСТВО",
    .post_sign = "ПОЧТА",
    .agency_sign = "АГЕНТСТВО",
    .exchange_sign = "БИРЖА",
    .country = "ФАРТОВИЯ",
    .north = "С",
    .cities = {"Пенза", "Тамбург", "Б. Банкировка", "Санкт-Брокерск", "Имперск", "Столицыно"},
};

// The English set: the names of the game's world written in Latin letters
// (Torvel, Fartovia, OMKA and the cities), the rest in plain English.
inline constexpr Words kEnglish{
    .folder = "EN",
    .title_over = "THE GAME",
    .title = "Torvel",
    .series = "the Fartovia series",
    .title_under = "wholesale trade in six cities",
    .sponsor = "OMKA",
    .sponsor_kind = "insurance corporation",
    .sponsor_slogan = "Those insured with OMKA smile more often.",
    .sponsor_branches = "branches in every city of Fartovia",
    .sponsor_left = "safe",
    .sponsor_right = "sound",
    .sponsor_address = "Address: 7 Insurance Boulevard, Stolitsyno 140703. Tel. 211-47-70",
    .farewell = "Until next time!",
    .closing_name = "Torvel  -  the Fartovia series",
    .bankrupt = "BANKRUPT",
    .bankrupt_under = "wallet empty",
    .our_bank = "OUR BANK",
    .bank_slogan = "reliable  -  profitable  -  convenient",
    .board_title = "COMMODITY EXCHANGE QUOTATIONS",
    .inquiries = "ENQUIRIES",
    .crate_top = "THIS WAY",
    .crate_bottom = "UP",
    .bank_sign = "BANK",
    .warehouse_sign = "WAREHOUSE",
    .transport_sign = "TRANSPORT AGENCY",
    .post_sign = "POST",
    .agency_sign = "AGENCY",
    .exchange_sign = "EXCHANGE",
    .country = "FARTOVIA",
    .north = "N",
    .cities = {"Penza", "Tamburg", "B. Bankirovka", "Sankt-Brokersk", "Impersk", "Stolitsyno"},
};

// Every set the pictures are drawn in, the main one first.
inline constexpr const Words* kLanguages[] = {&kRussian, &kEnglish};

}  // namespace art
