#pragma once

// Installs the program's translation for the first of the user's languages
// that it has one for, with Qt's own translation for that language (the
// buttons of Qt's boxes, the names of keys), and lets numbers follow the
// user's locale. English, or a language first in the list that the program has
// no translation for, keeps its texts and their figures exactly as written,
// with only English's plural forms installed. Returns whether a translation
// was installed. Call it once the application exists and before any window is
// made.
bool installTranslations();

// English's own plural forms ("1 match", "2 matches"), the one thing English
// takes from a translation file: the texts are written with the plural.
// Returns whether they were installed. Call it once the application exists.
bool installEnglishPlurals();
