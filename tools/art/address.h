#pragma once
// The sponsor's postal address, as the insurance office and the payout notice
// show it under the sponsor's picture. adr.dat holds it in CP866 with every
// byte complemented.
namespace art {
inline constexpr const char* kSponsorAddress =
    "Адрес: 140703, г. Столицыно, Страховой бульвар, 7. Тел. 211-47-70";
}
