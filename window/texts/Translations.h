#pragma once

// Installs the program's translation for the first of the user's languages
// that it has one for, with Qt's own translation for that language (the
// buttons of Qt's boxes, the names of keys), and lets numbers follow the
// user's locale. English, or a language first in the list that the program has
// no translation for, keeps its texts and their figures exactly as written.
// Returns whether a translation was installed. Call it once the application
// exists and before any window is made.
bool installTranslations();

// English's own forms of the texts with a number ("1 more match", "2 more
// matches"), the one thing English takes from a translation file; nothing
// when another language is installed, which has its own. Loading them takes
// Qt's locale data, some hundreds of kilobytes, and no text before the
// window's first paint has a number: the window installs them a moment after
// it, or as soon as a text with a number is asked for before then. Returns
// whether they are installed. Call it once the application exists.
bool installEnglishForms();
