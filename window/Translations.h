#pragma once

// Installs the program's translation for the first of the user's languages
// that it has one for, with Qt's own translation for that language (the
// buttons of Qt's boxes, the names of keys), and lets numbers follow the
// user's locale. English, or a language first in the list that the program has
// no translation for, keeps its texts and their figures exactly as written.
// Returns whether a translation was installed. Call it once the application
// exists and before any window is made.
bool installTranslations();

// English's own plural forms ("1 match", "2 matches"), the one thing English
// takes from a translation file, as the texts are written with the plural;
// nothing when another language is installed. Loading them takes Qt's locale
// data, some hundreds of kilobytes, and no text before the window's first
// paint has a plural: the window installs them a moment after it, or at the
// first game or Ctrl+H before then (FormRecords).
// Returns whether they are installed. Call it once the application exists.
bool installEnglishPlurals();
