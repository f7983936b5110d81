/*
 * Offers the catalogue's boards as an exclusive group of checkable items and converts the choice
 * to and from a tag in the settings file. A triggered item only passes its shape to the callback;
 * storing it and calling showBoard are separate steps. Items, captions and catalogue entries are
 * matched by index, so all three must keep the same order.
 */
#include "app/BoardMenu.h"

#include "app/SettingsFile.h"
#include "board/BoardCatalogue.h"
#include "platform/MenuFill.h"
#include "platform/Retranslate.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <array>
#include <iterator>

namespace ostrivan {

namespace {

constexpr const char* kBoardKey = "Options/Board";

// The captions, in the order of kBoardKinds.
constexpr std::array<const char*, std::size(kBoardKinds)> kCaptions = {
    QT_TRANSLATE_NOOP("ostrivan::BoardMenu", "6×10 (標準)"),
    QT_TRANSLATE_NOOP("ostrivan::BoardMenu", "5×12"),
    QT_TRANSLATE_NOOP("ostrivan::BoardMenu", "4×15"),
    QT_TRANSLATE_NOOP("ostrivan::BoardMenu", "3×20"),
    QT_TRANSLATE_NOOP("ostrivan::BoardMenu", "8×8 (中央に穴)"),
};

} // namespace

BoardShape StoredBoard(const StoredSettings& stored)
{
    // The lookup takes a view into these bytes, so they need a named variable that lives through
    // the call. A missing or unknown tag finds no kind and gives the standard board.
    const QByteArray tag = stored.value(kBoardKey).toLatin1();
    const BoardKind* kind = FindBoardKind(std::string_view(tag.constData(), tag.size()));
    return kind != nullptr ? kind->shape : kStandardBoard;
}

bool StoreBoard(const std::filesystem::path& dataDirectory, const BoardShape& board)
{
    return StoreSettingValue(dataDirectory, kBoardKey, QString::fromStdString(BoardTag(board)));
}

BoardMenu::BoardMenu(std::function<void(const BoardShape&)> choose, QMenu& options, QWidget& window)
    : QObject(&options), m_choose(std::move(choose))
{
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const BoardKind& kind : kBoardKinds) {
        auto* action = new QAction(this);
        m_boards.push_back(action);
        action->setObjectName(QStringLiteral("MenuBoard") + QString::fromLatin1(kind.tag));
        action->setCheckable(true);
        group->addAction(action);
        const BoardShape shape = kind.shape;
        // Connected to triggered, which setChecked does not emit, so showBoard can move the check
        // mark without calling m_choose again.
        connect(action, &QAction::triggered, this, [this, shape] { m_choose(shape); });
    }
    m_item = new QAction(&options);
    SubmenuOnFirstShow(options, window, *m_item, "MenuBoard", m_boards,
                       [](QMenu& menu) { menu.setAccessibleName(tr("盤の形")); });
    OnLanguageChange(&window, [this] {
        m_item->setText(tr("盤の形(&B)"));
        // There is no submenu to rename until the options menu has first opened; the callback
        // above names it on creation.
        if (QMenu* menu = m_item->menu())
            menu->setAccessibleName(tr("盤の形"));
        for (std::size_t i = 0; i < m_boards.size(); ++i)
            m_boards[i]->setText(tr(kCaptions[i]));
    });
    showBoard(kStandardBoard);
}

void BoardMenu::showBoard(const BoardShape& board)
{
    // Compares whole shapes, so a board outside the catalogue leaves every item unchecked.
    for (std::size_t i = 0; i < m_boards.size(); ++i)
        m_boards[i]->setChecked(kBoardKinds[i].shape == board);
}

} // namespace ostrivan
