// Following the user's regional settings while the window program runs.
#pragma once

namespace rs {

// What the window does when Windows announces a change of the settings
// (WM_SETTINGCHANGE): the thread takes the user's default locale again and
// the decimal separator is read again. A thread keeps the locale it started
// with; after the user has chosen another locale, that one is no longer the
// user's, and its separator (without the user's own settings, which belong
// to the user's locale alone) would be the one typed numbers are read with.
void FollowUserRegionalSettings();

}  // namespace rs
