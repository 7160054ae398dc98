/*
 * Builds the program's table of interface texts in a Russian and an English edition from one list
 * of rows. Each row ties a member of Texts to its UTF-8 texts for both editions. Build walks the
 * rows for one edition, converts each text with FromUtf8 and writes it into a fresh Texts through
 * the row's writable accessor. TextsOf builds both editions once and hands out references to them.
 * ListTexts flattens the rows into one entry per text, each carrying a getter into any Texts.
 * TextSlots gives the string count that Texts' size allows. Every path starts from Rows(), which
 * builds the row list on its first call.
 */
#include "resources/texts.h"

#include <type_traits>

#include "toolkit/codepage.h"
#include "toolkit/file_error.h"

namespace zel {
namespace {

// Marks an entry the English edition has no text for.
constexpr const char* kNone = nullptr;

// One member of the table, in both editions, written in UTF-8 and converted
// to the edition's page the first time the table is asked for.
struct Row {
  // The member's name exactly as spelled in the source, produced by stringizing in MEMBER, so
  // "AppCaption" for &Texts::AppCaption; ListTexts passes it on unchanged.
  std::string_view Name;
  std::size_t Count;  // the member's texts: 1, or the array's size
  // Gives a writable reference to slot i of the member in a given Texts; Build assigns the
  // converted text through it. For a plain string member the index is ignored.
  std::function<std::string&(Texts&, std::size_t)> At;
  // Read-only twin of At for a const Texts. ListTexts wraps it with a fixed index, so each listed
  // text can later be looked up in either built edition.
  std::function<const std::string&(const Texts&, std::size_t)> Get;
  // Pointers to UTF-8 literals, one per slot in slot order; a nullptr (kNone) marks a slot with no
  // text in that edition. A vector may be shorter than Count. Build then fills only the leading
  // slots and leaves the rest as Texts default-constructs them.
  std::vector<const char*> Russian, English;
};

// Makes one Row from a pointer to a Texts member of type T, which must be either std::string or a
// fixed-size array of strings. The two accessors are lambdas that capture the member pointer, so
// one Row type serves every member whatever its size.
template <typename T>
Row Entry(std::string_view name, T Texts::*member, std::vector<const char*> russian,
          std::vector<const char*> english) {
  // The branch is chosen at compile time, and the other branch is never instantiated for this T.
  // Without if constexpr a string member would also compile the array branch, where
  // std::tuple_size_v<std::string> is ill-formed and (t.*member)[i] yields a char rather than a
  // std::string.
  if constexpr (std::is_same_v<T, std::string>) {
    // A single string is one slot, so the count is 1 and both accessors return the member itself,
    // whatever index they are given.
    return {name, 1, [member](Texts& t, std::size_t) -> std::string& { return t.*member; },
            [member](const Texts& t, std::size_t) -> const std::string& { return t.*member; },
            std::move(russian), std::move(english)};
  } else {
    // For an array member the count comes from std::tuple_size, so T must be a tuple-like array
    // with operator[], such as std::array. For a member of type std::array<std::string, 12>, such
    // as one holding the twelve month names, Count is 12.
    return {name, std::tuple_size_v<T>,
            [member](Texts& t, std::size_t i) -> std::string& { return (t.*member)[i]; },
            [member](const Texts& t, std::size_t i) -> const std::string& {
              // The index is not checked here. Build keeps i below Count before calling At. For
              // Get, the index comes from ListTexts, which counts it over the Russian texts.
              return (t.*member)[i];
            },
            std::move(russian), std::move(english)};
  }
}

// Expands to two arguments, the stringized name and the member pointer. Entry(MEMBER(AppCaption),
// ...) therefore reads Entry("AppCaption", &Texts::AppCaption, ...), and the name can never drift
// from the member it labels.
#define MEMBER(name) #name, &Texts::name

// Returns the one list of rows for the program's life. Build and ListTexts both walk it, so adding
// a Texts member to the table takes one Entry here.
const std::vector<Row>& Rows() {
  // A function-local static, so the list is built on the first call and, under C++11 rules, only
  // once even if two threads call at the same time. Rows are listed in the order ListTexts reports
  // them. Each braced list of literals becomes a vector of pointers to storage that lives as long
  // as the program. The first two rows use the same constant for both editions.
  static const std::vector<Row> rows = {
      Entry(MEMBER(AppCaption), {kProgramName.data()}, {kProgramName.data()}),
      Entry(MEMBER(FileErrorPrefix), {kFileErrorPrefix.data()}, {kFileErrorPrefix.data()}),
      Entry(MEMBER(NoYesTexts), {"Нет", "Да"}, {"No", "Yes"}),
      Entry(MEMBER(CancelOkTexts), {"Отмена", "OK"}, {"Cancel", "OK"}),
      Entry(MEMBER(MonthNames),
            {"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь",
             "Октябрь", "Ноябрь", "Декабрь"},
            {"January", "February", "March", "April", "May", "June", "July", "August",
             "September", "October", "November", "December"}),
      Entry(MEMBER(WeekLetters), {"пвсчпсв", "впвсчпс"}, {"mtwtfss", "smtwtfs"}),
      Entry(MEMBER(DayNames),
            {"Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота", "Воскресенье"},
            {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}),
      Entry(MEMBER(EventsLabel), {"Событий:"}, {"Events:"}),
      Entry(MEMBER(PeriodNames),
            {"Однократно", "Ежечасно", "Ежедневно", "Дни недели", "Число месяца", "По чётным",
             "По нечётным", "Ежегодно", "Юбилеи", "Период дни", "Период часы"},
            {"One-shot", "Hourly", "Daily", "Weekdays", "Number of month", "On even", "On uneven",
             "Annually", "Jubilee", "Period days", "Period hours"}),
      Entry(MEMBER(ActionNames),
            {"Стандартный бип", "Без действия", "Запустить Audio-CD", "Голос",
             "Запустить *.BAT файл", "Комп. перезагрузить", "Комп. выключить"},
            {"Standard beep", "No action", "Run Audio-CD", "Voice", "Run *.BAT file",
             "Computer reboot", "Computer off"}),
      Entry(MEMBER(CategoryNames),
            {"Без категории", "Связь", "Встреча", "Любовь", "Развлеченье", "Дело", "Спорт",
             "Финансы", "Другое1", "Другое2", "Другое3"},
            {"No category", "Connection", "Meeting", "Love", "Joy", "Business", "Sport",
             "Finance", "Hobby", "Other1", "Other2"}),
      Entry(MEMBER(EditorMenuNames), {"Вид", "Правка", "Файл", "Помощь", "Выход"},
            {"View", "Edit", "File", "Help", "Exit"}),
      Entry(MEMBER(EditorFilterNames),
            {"Все", "По периоду", "По действию", "По категории", "По флажкам", "Сегодня",
             "Завтра"},
            {"All", "On period", "On action", "On categories", "On flags", "Today", "Tomorrow"}),
      Entry(MEMBER(EditorEditNames), {"Добавить", "Удалить", "Выделить все"},
            {"Add", "Delete", "Select all"}),
      Entry(MEMBER(EditorFileNames),
            {"Экспортировать всё", "Экспортировать выделенное", "Импортировать вместо",
             "Присоединить", "Информация"},
            {"Export all", "Export selected", "Import instead of", "Join", "Information"}),
      Entry(MEMBER(EditorFlagNames),
            {"Удалить", "Выключить", "Только сейчас", "Повлияет на мои планы",
             "Показать сообщение"},
            {"Delete", "Disable", "Real time only", "Influence on my plans", "Show message"}),
      Entry(MEMBER(EventDialogCaption), {"Событие"}, {"Event"}),
      Entry(MEMBER(EditorColumnNames),
            {"Сообщение", "Дата", "Периодичность", "Цикл", "Длительность", "Категория",
             "Действие", "Имя файла", "Удалить", "Выключить", "Только сейчас",
             "Повлияет на мои планы", "Показать сообщение"},
            {"Message", "Date", "Periodicity", "Cycle", "Duration", "Category", "Action",
             "Filename", "Delete", "Disable", "Real time only", "Influence on my plans",
             "Show message"}),
      Entry(MEMBER(LimitMessage),
            {"Количество событий превысило предел\nнужно удалить лишние или устаревшие: "},
            {"Number of events too big\nit is necessary to delete spare or outdated: "}),
      Entry(MEMBER(OutdatedQuestion), {"Устаревшие дата\\время\nВсё равно продолжить ?"},
            {"Outdated date\\time\nDon't care continue ?"}),
      Entry(MEMBER(CdPlayerError), {"Ошибка запуска CD плэера [cdplayer.exe]"},
            {"Error run CD player [cdplayer.exe]"}),
      Entry(MEMBER(ExitQuestion), {"Действительно выйти ?"}, {"Really exit ?"}),
      Entry(MEMBER(LookHereText), {"Смотри сюда !!! "}, {"See here !!! "}),
      Entry(MEMBER(EditorCaption), {"Редактор событий"}, {"Events editor"}),
      Entry(MEMBER(DeleteEventsQuestion), {"Действительно удалить события ? \nКоличество : "},
            {"Really delete events ? \nNumber of events : "}),
      Entry(MEMBER(FlashCaption), {"Молния"}, {"Flash"}),
      Entry(MEMBER(FlashAccumulateText), {"Накапливать >>"}, {kNone}),
      Entry(MEMBER(FileExistsQuestion),
            {"Файл с этим именем уже существует\r\n\r\nПерезаписать его ?\r\n\r\nДа - перезаписать"
             "\r\n\r\nНет - дописать к существующиму\r\n"},
            {kNone}),
      Entry(MEMBER(BadNoteName),
            {"Имя файла должно не быть пустым и не содержать символов: +%?/|\\*<>\""}, {kNone}),
      Entry(MEMBER(NoteLosesCharacters),
            {"В заметке есть знаки, которых нет в кодировке Windows-1251:\nв файл они будут "
             "записаны как \"?\".\n\nВсё равно сохранить ?"},
            {"The note holds characters that the system's code page lacks:\nthey will be "
             "written to the file as \"?\".\n\nSave anyway ?"}),
      Entry(MEMBER(RichEditError), {"(c) MS Windows: RichEdit Control Error"}, {kNone}),
      Entry(MEMBER(ErrorCaption), {"Error"}, {"Error"}),
      Entry(MEMBER(ShutdownWarning), {"ВНИМАНИЕ ! Сейчас компьютер будет ВЫКЛЮЧЕН !"},
            {"ATTENTION ! Presently computer will TURN OFF !"}),
      Entry(MEMBER(RebootWarning), {"ВНИМАНИЕ ! Сейчас компьютер будет ПЕРЕЗАГРУЖЕН !"},
            {"ATTENTION ! Presently computer will REBOOT !"}),
      Entry(MEMBER(SettingsPages),
            {"О программе", "Установка и удаление", "Музыка", "Звук",
             "Выключение и перезагрузка", "Горячие клавиши", "Значки", "Разное", "Календарь"},
            {"About program", "Installation", "Music", "Sound", "Shutdown and rebooting",
             "Hot keys", "Icons library", "Other", "Calendar sync"}),
      // Entries 10..30 are empty in both editions.
      Entry(MEMBER(HotkeyCommandNames),
            {"Добавить будильник", "Выключить звук", "Выключить действия",
             "Редактор - все события", "Редактор - события сегодня", "Молния",
             "Открыть записную книжку", "Добавить человека", "Добавить организацию",
             "Настройки"},
            {"Add event", "Off sounds", "Off actions", "Editor - all actions",
             "Editor - events today", "Flash", "Notebook", "Add people", "Add organization",
             "Options"}),
      Entry(MEMBER(NotebookFilterNames),
            {"Все семьи людей", "Все группы людей", "Все полы людей", "Все группы организаций"},
            {"All families of people", "All groups of people", "All sex of people",
             "All groups of organizations"}),
      Entry(MEMBER(NotebookMenuNames), {"Вид", "Правка", "Файлы", "Помощь", "Выход"},
            {"View", "Edit", "Files", "Help", "Exit"}),
      Entry(MEMBER(NotebookViewNames), {"Крупные значки", "Мелкие значки", "Список", "Таблица"},
            {"Large icons", "Small icons", "List", "Table"}),
      Entry(MEMBER(NotebookEditNames),
            {"Добавить человека", "Добавить организацию", "Выделить всё", "Удалить",
             "Посетить сайт", "Написать письмо"},
            {"Add people", "Add organization", "Select all", "Delete", "Visit to site",
             "Write mail"}),
      Entry(MEMBER(NotebookFileNames),
            {"Заменить файлом", "Присоединить файл", "Сохранить как", "Сохранить выделенное",
             "Информация"},
            {"Change file", "Join file", "Save as", "Save selected", "Information"}),
      Entry(MEMBER(PersonFieldNames),
            {"Отображать как", "Имя", "Фамилия", "Отчество", "Кличка", "Адрес", "Город",
             "Регион", "Страна", "Ключ. слова", "Адрес работы", "Город работы", "Регион работы",
             "Телефон домашний", "Телефон сотовый", "Пейджер", "Факс", "Телефон работы",
             "Название организации", "Должность", "Комната (Цех...)", "Отдел (Участок...)",
             "Сайт", "E-Mail", "ICQ", "Fido", "Семья1", "Семья2", "Перфикс имени",
             "Суффикс имени", "Пол", "Группа1", "Группа2", "День Рождения", "Почт. индекс",
             "Доп. информация"},
            {"Display as", "Name", "Surname", "Patronymic name", "Nick", "Address", "City",
             "Region", "Country", "Key words", "Address of work", "City of work",
             "Region of work", "Home telephone", "Mobile telephone", "Pager", "Fax",
             "Telephone of work", "Organization name", "Job title", "Room (office, shop...)",
             "Division (Area...)", "Site", "E-Mail", "ICQ", "Fido", "Family1", "Family2",
             "Perfix of name", "Suffix of name", "Sex", "Group1", "Group2", "Birth Day", "ZIP",
             "Other info"}),
      Entry(MEMBER(OrgFieldNames),
            {"Название", "Адрес", "Город", "Регион", "Страна", "Почт. индекс", "Телефон1",
             "Телефон2", "Факс", "Ключ. слова", "Сайт", "E-Mail", "Счёт", "Дополнительно",
             "Режим работы", "Группа1", "Группа2", "Доп. информация1", "Доп. информация2"},
            {"Name", "Address", "City", "Region", "Country", "ZIP", "Telephone1", "Telephone2",
             "Fax", "Key words", "Site", "E-Mail", "Account", "Other", "Time of working",
             "Group1", "Group2", "Other info 1", "Other info 2"}),
      Entry(MEMBER(ChooseCategoryText), {"< Выбери категорию"}, {kNone}),
      Entry(MEMBER(AmPmMarks), {"у", "в"}, {"a", "p"}),
      Entry(MEMBER(DefaultClockFormat), {"%h0:%m2-%y2/%n2:%N3/%d0-%w2[%c0]"}, {kNone}),
      Entry(MEMBER(JubileeEvePrefix), {"Завтра Юбилей: "}, {"Tomorrow Jubilee: "}),
      Entry(MEMBER(NotAllImported), {"Не все строки были импортированы"},
            {"Not all strings there were are imported"}),
      Entry(MEMBER(NotICalendarFile),
            {"Это не файл iCalendar (он не начинается с BEGIN:VCALENDAR).\nСобытия не изменены."},
            {"This is not an iCalendar file (it does not begin with BEGIN:VCALENDAR).\nThe events "
             "were not changed."}),
      Entry(MEMBER(NothingExported),
            {"Выбранных событий больше нет: экспортировать нечего.\nФайл оставлен как был."},
            {"The selected events are gone: there is nothing to export.\nThe file was left as "
             "it was."}),
      Entry(MEMBER(HelpCaption), {"Помощь"}, {"Help"}),
      Entry(MEMBER(HelpCloseText), {"Закрыть"}, {"Close"}),
      Entry(MEMBER(HelpOnlineText), {"HTML - помощь"}, {"Online help"}),
      Entry(MEMBER(HotkeyRefusalText),
            {"Невозможно зарегистрировать горячую клавишу\nВозможно она занята другим "
             "приложением\nДействие: "},
            {"Can not register hot key\nPossible it occupied by other application\nAction: "}),
      Entry(MEMBER(SettingsCaption), {"Настройки"}, {"Options"}),
      Entry(MEMBER(SettingsVersion), {"Zelmora: шаг 1, сборка 0001"}, {"Zelmora: step 1, build 0000"}),
      Entry(MEMBER(AboutButtons), {"Посетить домашнюю страницу", "Написать письмо автору"},
            {"Home page", "Mail to author"}),
      Entry(MEMBER(InstallButtons),
            {"включить автозапуск", "выключить автозапуск", "удалить программу"},
            {"autorun on", "autorun off", "uninstall"}),
      Entry(MEMBER(UninstallQuestion), {"Действительно удалить программу ?"},
            {"Really uninstall program ?"}),
      Entry(MEMBER(UninstallBoxes),
            {"Программные файлы", "Файлы помощи", "Звуковые файлы", "Пакетные файлы",
             "Библиотеки мелодий", "Данные пользователя", "Библиотеки значков"},
            {"Programme files", "Help files", "Sound files", "Packet files", "Libraries of melodys",
             "User data", "Libraries of icons"}),
      Entry(MEMBER(UninstallRunText), {"Удалить !"}, {"Delete !"}),
      Entry(MEMBER(PlaySyncText), {"воспроизводить синхронно"}, {"play synchronous"}),
      Entry(MEMBER(ChooseLibraryText), {"выбрать !"}, {"choose"}),
      Entry(MEMBER(PurgeSoundsText), {"удалить неиспользуемые звуковые файлы"},
            {"delete non used sound files"}),
      Entry(MEMBER(PurgeSoundsQuestion),
            {"Будут удалены все неиспользуемые звуковые файлы\nкроме помеченных как \"толко для "
             "чтения\"\n\nПродолжить ?"},
            {"Will are removed all not used sound files\nexcept marked as \"red only\"\n\nContinue ?"}),
      Entry(MEMBER(ShutdownBoxes),
            {"перезагружать принудительно", "завершать работу принудительно",
             "выключать питание при завершении работы"},
            {"force reboot", "force shutdown", "switch off the computer at shutdown"}),
      Entry(MEMBER(HotkeyOnText), {"включить"}, {"on"}),
      Entry(MEMBER(ApplyHotkeysText), {"применить сейчас"}, {"Apply immediately"}),
      Entry(MEMBER(DefaultActionText), {"действие по умолчанию"}, {"default action"}),
      Entry(MEMBER(TwelveHourText), {"12-ти часовой формат времени"}, {"\"american\" format of time"}),
      Entry(MEMBER(SundayFirstText), {"неделя начинается с воскресенья"}, {"\"american\" calendar"}),
      Entry(MEMBER(ClockFormatLabel), {"формат панели часов"}, {kNone}),
      Entry(MEMBER(BarWidthLabel), {"размер панели часов"}, {kNone}),
      Entry(MEMBER(LibraryExistsQuestion), {"Файл с таким именем уже существует\nПерезаписать ?"},
            {"File with such name already exists\nRewrite ?"}),
      Entry(MEMBER(LibraryExistsCaption), {"Подтверждение перезаписи"}, {"Rewrite confirmation"}),
      Entry(MEMBER(LibraryReplaceFailed),
            {"Невозможно заменить библиотеку\nПовтори попытку позже или в иной ситуации"},
            {"Impossible change library\nRetry later or in other situation"}),
      Entry(MEMBER(LibraryNotUsable),
            {"Этот файл не библиотека, которую может загрузить программа:\n"},
            {"This file is not a library the program can load:\n"}),
      Entry(MEMBER(LibraryCopyFailed), {"Невозможно скопировать библиотеку:\n"},
            {"The library could not be copied:\n"}),
      Entry(MEMBER(AutostartPlaces),
            {"Автозапуск включён для всех пользователей\n(HKEY_LOCAL_MACHINE)",
             "Автозапуск включён только для вас\n(HKEY_CURRENT_USER): общий раздел реестра "
             "недоступен",
             "Не удалось включить автозапуск"},
            {"Autorun is on for all users\n(HKEY_LOCAL_MACHINE)",
             "Autorun is on for you only\n(HKEY_CURRENT_USER): the machine's key refused it",
             "Autorun could not be switched on"}),
      Entry(MEMBER(AutostartOffText), {"Автозапуск выключен"}, {"Autorun is off"}),
      Entry(MEMBER(UninstallSaveFailed),
            {"События не удалось сохранить: ничего не удалено"},
            {"The events could not be saved: nothing was deleted"}),
      Entry(MEMBER(UninstallBatchFailed),
            {"Не удалось записать пакетный файл удаления: ничего не удалено\n"},
            {"The uninstall batch file could not be written: nothing was deleted\n"}),
      Entry(MEMBER(UninstallFolderRefused),
            {"Эту папку нельзя удалить без прав администратора:\n",
             "\nНичего не удалено"},
            {"This folder cannot be removed without administrator rights:\n",
             "\nNothing was deleted"}),
      Entry(MEMBER(ImportReplaceQuestion),
            {"Будут удалены все события\r\nи заменены импортируемыми\r\n\r\nПродолжить ?"},
            {"Will are removed all events\r\nand are replaced imported\r\n\r\nContinue ?"}),
      Entry(MEMBER(InformationCaption), {"Информация"}, {"Information"}),
      Entry(MEMBER(InformationCount), {"Количество событий :\n"}, {"Number of events :\n"}),
      Entry(MEMBER(InformationFile), {"Файл :\n"}, {"File :\n"}),
      Entry(MEMBER(ExchangeDialogOpen),
            {"Открыто окно события.\nЗакройте его, затем повторите экспорт или импорт."},
            {"The event window is open.\nClose it, then export or import again."}),
      Entry(MEMBER(ExportOntoOwnFile),
            {"Это рабочий файл программы: экспорт в него уничтожил бы его данные.\n"
             "Выберите другой файл."},
            {"This is one of the program's own data files: exporting onto it would destroy "
             "its data.\nChoose another file."}),
      Entry(MEMBER(NotKeptAsideTexts),
            {"Файл повреждён, и сохранить его копию не удалось:\n",
             "\n\nКопия должна была лечь сюда:\n",
             "\n\nПрограмма работает дальше без его данных и ничего не запишет поверх "
             "этого файла, пока копию не удастся сделать."},
            {"The file is damaged, and a copy of it could not be made:\n",
             "\n\nThe copy should have gone to:\n",
             "\n\nThe program works on without its data and will write nothing over this "
             "file until a copy can be made."}),
      Entry(MEMBER(NotCopiedTexts),
            {"Эти файлы не удалось скопировать в новую папку данных:\n",
             "\nОни остались на прежнем месте. Новая папка:\n"},
            {"These files could not be copied to the new data folder:\n",
             "\nThey stay where they were. The new folder:\n"}),
      Entry(MEMBER(BatchPathTexts),
            {"Путь содержит символы, которых нет в кодовой странице командной строки:\n\n",
             "\n\nПакетный файл удаления не записан, ничего не удалено."},
            {"The path holds characters the command line's code page lacks:\n\n",
             "\n\nNo uninstall batch was written, nothing was deleted."}),
      Entry(MEMBER(BirthdayPrefix), {"День Рождения у: "}, {"Birth Day: "}),
      Entry(MEMBER(BirthdayDateError),
            {"Ошибка распознавания даты\n\nДата должна быть в формате:\n\nГОД(4 цифры) "
             "разделитель\nМЕСЯЦ(2 цифры) разделитель\nЧИСЛО(2 цифры)\n\nНапример :\n\n"
             "1980/12/31 или 1920;02;29 или 2003.08.01 ..."},
            {"Error of recognition of date\n\nDate must be in format:\n\nYEAR(4 digits) "
             "separator\nMONTH(2 digits) separator\nDAY(2 digits)\n\nFor example :\n\n"
             "1980/12/31 or 1920;02;29 or 2003.08.01 ..."}),
      Entry(MEMBER(BookSaveFailed),
            {"Невозможно сохранить книжку (люди)", "Невозможно сохранить книжку (организации)"},
            {"Impossible save book (people)", "Impossible save book (organizations)"}),
      Entry(MEMBER(BookLoadFailed),
            {"Невозможно загрузить книжку (люди)", "Невозможно загрузить книжку (организации)"},
            {"Impossible load book (people)", "Impossible load book (organizations)"}),
      Entry(MEMBER(BackupFailedTexts),
            {"Не удалось записать резервную копию книжки:\n",
             "\n\nКнижка сохраняется без неё."},
            {"The address book's backup copy could not be written:\n",
             "\n\nThe book is saved without it."}),
      Entry(MEMBER(NotebookCaption), {"Записная книжка"}, {"Notebook"}),
      Entry(MEMBER(PersonCaption), {"Человек"}, {"People"}),
      Entry(MEMBER(OrgCaption), {"Организация"}, {"Organization"}),
      Entry(MEMBER(ListFullTexts),
            {"Число записей людей превысило предел\nНужно удалить неиспользуемые записи\nПредел :",
             "Число записей организаций превысило предел\nНужно удалить неиспользуемые записи\n"
             "Предел :"},
            {"Number of peoples too big\nIt is necessary to delete not used records\nMax :",
             "Number of organizations too big\nIt is necessary to delete not used records\nMax :"}),
      Entry(MEMBER(DeleteRecordsQuestion), {"Действительно удалить записи ?\nКоличество: "},
            {"Really delete records ?\nNumber of records: "}),
      Entry(MEMBER(SaveListAsQuestion),
            {"Сохранить в файл - список Людей ? :\n\nДа - список Людей\n\nНет - список "
             "Организаций\n"},
            {"Save in file - list of PEOPLES ? :\n\nYes - list of People\n\nNo - list of "
             "Organizations\n"}),
      Entry(MEMBER(ReplaceListQuestion),
            {"Заменить текущий список Людей информацией из файла ?\n\nДа - список Людей\n\nНет - "
             "список Организаций\n"},
            {"Change current list of PEOPLES by information from file ?\n\nYes - list of "
             "People\n\nNo - list of Organizations\n"}),
      Entry(MEMBER(ReplaceListWarning),
            {"Внимание !!!\n\nВся информация,\nсодержащаяся в данный момент\nв выбранном списке "
             "записной книжки\nбудет безвозвратно потеряна\nи заменена новой.\n\nРекомендуется "
             "предварительно сохранить информацию.\n\nДействительно продолжить операцию ?\n"},
            {"Attention !!!\n\nAll information,\ncurrent contain\nin chosen a list of "
             "notebook\nwill is forever lost\nand is replaced new.\n\nIt Is recommended "
             "beforehand save information.\n\nReally continue operation ?\n"}),
      Entry(MEMBER(JoinListQuestion),
            {"Добавить в текущий список Людей информацию из файла ?\n\nДа - в список Людей\n\nНет "
             "- в список Организаций\n"},
            {"Add in current list of People information from file ?\n\nYes - in list of "
             "People\n\nNo - in list of Organizations\n"}),
      Entry(MEMBER(LoadFromFileFailed), {"Ошибка загрузки из файла :\n"},
            {"Error of load from file :\n"}),
      Entry(MEMBER(JoinFromFileFailed),
            {"Ошибка присоединения из файла :\n(Возможно переполнен список)\n"},
            {"Error of joining from file :\n(Possible list too big)\n"}),
      Entry(MEMBER(SaveIntoFileFailed), {"Ошибка сохранения в файл: \n"},
            {"Error of save in file: \n"}),
      Entry(MEMBER(SaveOwnFileFailed), {"Ошибка сохранения"}, {"Save error"}),
      Entry(MEMBER(SaveSelectedFailed), {"Error Write Save Sel"}, {"Error Write Save Sel"}),
      Entry(MEMBER(BookInfoTexts),
            {"Люди\n\nФайл :\n", "Количество записей :\n", "Организации\n\n", "Файл :\n"},
            {"Peoples\n\nFile :\n", "Number of records :\n", "Organizations\n\n", "File :\n"}),
      Entry(MEMBER(RecordDialogOpen),
            {"Открыто окно записи (человека или организации).\nЗакройте его, затем повторите "
             "команду."},
            {"A record window (people or organization) is open.\nClose it, then repeat the "
             "command."}),
      Entry(MEMBER(RecordsKeptOpen),
            {"Эта запись открыта в окне и не удалена:\n"},
            {"This record is open in its window and was not deleted:\n"}),
      Entry(MEMBER(EventDialogBusy),
            {"Окно события уже открыто с другим событием.\nСохраните или закройте его, затем "
             "повторите команду (F2)."},
            {"The event window is already open with another event.\nStore or close it, then "
             "repeat the command (F2)."}),
      Entry(MEMBER(IoErrorCaption), {"Ошибка ввода-вывода"}, {"IO Error"}),
      Entry(MEMBER(SoundFilesFull), {"Число звуковых файлов превысило 2000\n Нужно удалить лишние"},
            {"Number of sound files too big (> 2000)\n It is necessary to delete not used"}),
      Entry(MEMBER(BatchNameCaption), {"Введи имя файла (без расширения)"},
            {"Input file name (no extention)"}),
      Entry(MEMBER(BatchNameRule),
            {"Имя файла должно не быть пустым и не содержать символов: +%?/|\\*<>\""},
            {"Name must not contain symbols: ./|\\*+~%\":<>"}),
      Entry(MEMBER(DeleteFileQuestion), {"Действительно удалить файл ?\n"}, {"Really delete file ?\n"}),
      Entry(MEMBER(DeleteFileCaption), {"Удаление файла"}, {"Removing the file"}),
      Entry(MEMBER(RecorderCaption), {"Запись звука: "}, {"Sound recording: "}),
      Entry(MEMBER(RecorderRecord), {"Запись"}, {"Record"}),
      Entry(MEMBER(RecorderStop), {"Стоп"}, {"Stop"}),
      Entry(MEMBER(RecorderPlay), {"Прослушать"}, {"Play"}),
      Entry(MEMBER(RecorderRecording), {"Идёт запись: "}, {"Recording: "}),
      Entry(MEMBER(NoRecordingDevice),
            {"Нет устройства записи звука.\nФайл остался пустым: запишите его другой программой."},
            {"There is no sound recording device.\nThe file stays empty: record it with another "
             "program."}),
      Entry(MEMBER(SyncLabels),
            {"Адрес календаря (CalDAV):", "Пользователь:", "Пароль:", "Каждые (минут):",
             "Сохранить", "Синхронизировать", "Последний раз:"},
            {"Calendar address (CalDAV):", "User:", "Password:", "Every (minutes):", "Save",
             "Sync now", "Last sync:"}),
      Entry(MEMBER(SyncResultTexts),
            {"сервер не задан", "ещё не было", "готово:", "отправлено", "получено", "удалено",
             "конфликтов", "остановлено:"},
            {"no server set", "not yet", "done:", "sent", "received", "deleted", "conflicts",
             "stopped:"}),
      Entry(MEMBER(SyncConflictCaption), {"Синхронизация календаря"}, {"Calendar sync"}),
      Entry(MEMBER(SyncSettingsDamaged),
            {"Настройки синхронизации не прочитаны; синхронизация выключена. Копия файла: "},
            {"The calendar sync settings could not be read; the sync is off. A copy of the file: "}),
      Entry(MEMBER(SyncSettingsNotSaved),
            {"Настройки синхронизации не сохранены: "},
            {"The calendar sync settings were not saved: "}),
      Entry(MEMBER(SyncSentences),
            {"сервер не принял имя пользователя или пароль",
             "сервер отказал в доступе к календарю",
             "на сервере нет такого календаря или события",
             "его тем временем изменили на сервере",
             "на сервере кончилось место",
             "сервер ответил {1}",
             "{1}: не прочитано, {2}",
             "список событий календаря не прочитан: {1}",
             "«{1}» изменено и здесь, и на сервере: нет свободной ячейки для версии этого компьютера",
             "«{1}» изменено и здесь, и на сервере: версия сервера в ячейке {2}, версия этого компьютера сохранена в ячейке {3}",
             "«{1}» удалено здесь, но изменено на сервере: оно снова в ячейке {2}",
             "событие было открыто или изменено во время синхронизации",
             "таблица не сохранена; с сервера ничего не берётся, пока она не сохранится",
             "состояние синхронизации не сохранено",
             "«{1}» не отправлено: {2}",
             "{1} не удалено на сервере: {2}",
             "файл состояния синхронизации {1} был повреждён и отложен в сторону; одинаковые с обеих сторон события связаны заново",
             "событий сервера ждут свободной ячейки: {1} (в таблице {2} ячеек)",
             "сервер не ответил (нет соединения)",
             "имя сервера не найдено",
             "сервер не ответил вовремя",
             "соединение с сервером оборвалось",
             "сертификат сервера отвергнут (ошибка {1})",
             "нет ответа от сервера (ошибка {1})",
             "ответ сервера слишком велик (больше {1} КБ)",
             "сервер перенаправил запрос ({1}) на другую схему или другой сервер: перенаправление не выполнено",
             "ответ сервера не является списком multistatus или оборван",
             "ответ сервера вложен слишком глубоко",
             "в ответе сервера слишком длинный текст",
             "в ответе сервера слишком много событий",
             "ответ сервера оборван",
             "в системе нет средства чтения XML",
             "средство чтения XML не запустилось",
             "ответ сервера не является правильным XML",
             "адрес должен начинаться с https:// (или http:// для этого компьютера)",
             "адрес не должен содержать имя пользователя и пароль; введите их отдельно",
             "адрес не должен содержать запрос (? или #)",
             "в адресе испорчено имя сервера",
             "в адресе нет имени сервера",
             "в адресе испорчен номер порта",
             "простой http только для сервера на этом компьютере; используйте https",
             "файл не записан",
             "Диспетчер учётных данных не принял пароль"},
            {"the server refused the user name or password",
             "the server refused access to the calendar",
             "the server has no such calendar or event",
             "it was changed on the server meanwhile",
             "the server's storage is full",
             "the server answered {1}",
             "{1}: not read, {2}",
             "the calendar's list of events was not read: {1}",
             "\"{1}\" changed here and on the server: no free slot for this computer's version",
             "\"{1}\" was changed here and on the server: the server's version is in slot {2}, this computer's is kept in slot {3}",
             "\"{1}\" was deleted here but changed on the server: it is back in slot {2}",
             "an event open or edited during the sync",
             "the table was not saved; nothing of the server's is taken until it is",
             "the sync state was not saved",
             "\"{1}\" not sent: {2}",
             "{1} not deleted on the server: {2}",
             "the sync state {1} was damaged and kept aside; events alike on both sides were linked anew",
             "{1} events of the server wait for a free slot (the table holds {2})",
             "the server did not answer (no connection)",
             "the server's name was not found",
             "the server did not answer in time",
             "the connection to the server broke off",
             "the server's certificate was refused (error {1})",
             "no answer from the server (error {1})",
             "the server's answer is too large (over {1} KB)",
             "the server sent the request elsewhere ({1}), to another scheme or host: not followed",
             "the answer is cut short or not a multistatus",
             "the answer nests too deep",
             "the answer holds a text too long",
             "the answer lists too many events",
             "the answer ends early",
             "the system's XML reader is missing",
             "the system's XML reader did not start",
             "the answer is not well-formed XML",
             "the address must begin with https:// (or http:// to this computer)",
             "the address must not hold a user name or password; give them apart",
             "the address must not hold a query",
             "the address has a broken host",
             "the address names no host",
             "the address has a broken port",
             "plain http is only for a server on this computer; use https",
             "the file was not written",
             "the Credential Manager did not take the password"}),
  };
  // A reference into the static list; callers keep it and read its rows and accessors without
  // copying the table.
  return rows;
}

#undef MEMBER

// Fills a fresh Texts with one edition's texts, each converted from UTF-8 by FromUtf8 for that
// edition. Slots the edition gives no text for keep their default value.
Texts Build(Edition edition) {
  // Starts from a value-initialised Texts, so every slot not written below keeps that initial
  // value rather than an indeterminate one.
  Texts t;
  for (const Row& row : Rows()) {
    // Only the edition's own vector is read; an English slot marked kNone is not filled from the
    // Russian text.
    const auto& source = edition == Edition::Russian ? row.Russian : row.English;
    // Both bounds apply: texts beyond Count are never written, which keeps At's index within the
    // member. A vector shorter than Count leaves the trailing slots untouched. For example, a row
    // whose English vector holds just {kNone} has one slot, and the single pass skips it because
    // the pointer is null.
    for (std::size_t i = 0; i < source.size() && i < row.Count; ++i)
      if (source[i]) row.At(t, i) = FromUtf8(edition, source[i]);
  }
  // Returned by value; TextsOf keeps the result in a static, so this runs at most once per
  // edition.
  return t;
}

}  // namespace

// Returns the table for the requested edition; any value other than Edition::Russian gets the
// English table.
const Texts& TextsOf(Edition edition) {
  // Both statics sit in the same function, so the first call builds both editions, whichever
  // edition it asks for. Later calls only pick one. The returned reference stays valid until the
  // program ends.
  static const Texts russian = Build(Edition::Russian);
  static const Texts english = Build(Edition::English);
  // The comparison only selects between the two ready tables; no conversion happens after the
  // first call.
  return edition == Edition::Russian ? russian : english;
}

// Flattens every row into one TextSource per listed text. Each entry carries the member name, the
// slot index, the member's slot count, both editions' UTF-8 sources and a getter that reads that
// slot from a built Texts.
std::vector<TextSource> ListTexts() {
  std::vector<TextSource> list;
  for (const Row& row : Rows()) {
    // The Russian vector drives the listing: each Russian text gives one entry. A row gets no
    // entries beyond its Russian texts, however many English texts it has.
    for (std::size_t i = 0; i < row.Russian.size(); ++i) {
      // The accessor is copied out of the row so the lambda below owns its own copy and does not
      // need the row to outlive it. The row list is static anyway.
      auto get = row.Get;
      // When the English vector is shorter than the Russian one, the English source becomes kNone
      // (nullptr), the same marker a row uses for a missing English text. Users of the list
      // therefore see one form for "no English text".
      list.push_back({row.Name, i, row.Count, row.Russian[i],
                      i < row.English.size() ? row.English[i] : kNone,
                      [get, i](const Texts& t) -> const std::string& { return get(t, i); }});
    }
  }
  // Returned by value and rebuilt on each call, unlike the cached tables of TextsOf.
  return list;
}

// Counts slots by size: the quotient equals the number of strings only while Texts holds nothing
// but std::string members and fixed arrays of them, with no padding between them. A Texts made of
// one string and an array of twelve gives 13.
std::size_t TextSlots() { return sizeof(Texts) / sizeof(std::string); }

}  // namespace zel
