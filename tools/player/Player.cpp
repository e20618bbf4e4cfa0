#include "tools/player/Player.h"

#include "engine/core/LocalizationSystem.h"
#include "tools/scenario/SceneProbe.h"
#include "tools/scenario/SimulatedTime.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace tamzo::Player {

namespace {
// The attributes as the state lists them.
constexpr int HEALTH = 0;
constexpr int SATIETY = 1;
constexpr int CHEER = 2;
constexpr int JOY = 3;
constexpr int WARMTH = 4;

constexpr int RIDEZIZORAVIV = 0;
constexpr int KOLTSEVAYA = 1;

/// The cheapest meal on the menu of the canteen, which every new character can walk to.
constexpr int CHEAPEST_MEAL = 40;
/// What a purchase leaves in the pocket: two days of meals.
constexpr int RESERVE = 300;
/// Below this the pocket holds about a day's food, and work comes before anything that costs time.
constexpr int FOOD_FLOOR = 300;
/// What a street business costs, in the game's own figures: the phone, the registration fee, the
/// soup for the street that buys its reputation, the first business and the taxi fare.
constexpr int PHONE_PRICE = 2500;
constexpr int REGISTRATION = 2500;
constexpr int REPUTATION_PRICE = 1500;
constexpr int BUSINESS_PRICE = 5000;
constexpr int TAXI = 150;
/// What each step of the business leaves in the pocket: a week's rent and two days of meals.
constexpr int BUSINESS_KEEP = 2500 + RESERVE;

const char* const DIFFICULTIES[] = {"easy", "normal", "hard"};
const QString EDUCATIONS[] = {QStringLiteral("no education"), QStringLiteral("school"),
    QStringLiteral("college"), QStringLiteral("university")};

/// Items of a type whose QML name starts with `type`, shown, anywhere under `item`.
void Collect(QQuickItem* item, const char* type, const Scenario::SceneProbe& probe, QList<QQuickItem*>& found)
{
    if (item == nullptr || !item->isVisible())
        return;
    if (QByteArray(item->metaObject()->className()).startsWith(type) && probe.IsShown(item))
        found << item;
    for (QQuickItem* child : item->childItems())
        Collect(child, type, probe, found);
}
} // namespace

Player::Player(Options options)
    : _options(std::move(options))
{
    _record.seed = _options.seed;
    _record.difficulty = QString::fromLatin1(DIFFICULTIES[_options.difficulty]);
    ReadClothes();
    QFile file(_options.content.filePath(QStringLiteral("assets/JobsDictSO.json")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const auto jobs = Engine::Json::parse(file.readAll().toStdString(), nullptr, false);
    if (jobs.is_discarded())
        return;
    const QStringList educations {QStringLiteral("None"), QStringLiteral("School"), QStringLiteral("College"),
        QStringLiteral("University")};
    for (const char* kind : {"FullTime", "PartTime"}) {
        if (!jobs.contains(kind))
            continue;
        const Engine::Json& list = jobs[kind];
        for (const auto& [key, job] : list.items()) {
            Info info;
            info.key = QString::fromStdString(key);
            info.full = std::string_view(kind) == "FullTime";
            info.education = std::max(0,
                static_cast<int>(
                    educations.indexOf(QString::fromStdString(job.value("EducationRequired", "None")))));
            const double minutes = (job["TimeWaste"].value("x", 60) + job["TimeWaste"].value("y", 60)) / 2.0;
            const double visits = info.full ? job.value("Visits", 1) : 1;
            info.perHour = job.value("StartSalary", 0) / (visits * minutes / 60.0);
            info.visits = static_cast<int>(visits);
            const double cost
                = job.contains("Attributes") ? -job["Attributes"].value("Cheerfulness", 0.0) : 0.0;
            info.tiring = std::max(0.0, cost) + minutes * 0.08 + 5.0;
            _jobs[info.key] = info;
        }
    }
}

void Player::ReadClothes()
{
    // What each garment keeps warm and where it goes; the market on the river side sells some.
    const auto read = [this](const char* name) {
        QFile file(_options.content.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::ReadOnly))
            return Engine::Json::object();
        auto json = Engine::Json::parse(file.readAll().toStdString(), nullptr, false);
        return json.is_discarded() ? Engine::Json::object() : json;
    };
    const auto items = read("assets/ItemsDictSO.json");
    const auto shops = read("assets/ShopsDictSO.json");
    const Engine::Json market = shops.contains("Zadizora")
        ? shops["Zadizora"].value("Items", Engine::Json::object())
        : Engine::Json::object();
    const std::map<std::string, int> wearing {
        {"WearToHead", 0}, {"WearToBody", 1}, {"WearToLeg", 2}, {"WearToFeet", 3}};
    for (const auto& [key, item] : items.items()) {
        const auto slot = wearing.find(item.value("Action", std::string()));
        if (slot == wearing.end())
            continue;
        Cloth cloth;
        cloth.key = QString::fromStdString(key);
        cloth.slot = slot->second;
        cloth.price = item.value("Price", 0);
        cloth.warmth = item.contains("Attributes") ? item["Attributes"].value("Temperature", 0.0) : 0.0;
        cloth.sold = market.contains(key);
        _clothes[cloth.key] = cloth;
    }
}

Player::~Player() = default;

void Player::Log(const QString& line)
{
    if (!_options.verbose)
        return;
    std::fprintf(stdout, "  [%s] %s\n", Text(QStringLiteral("hud.clock")).toUtf8().constData(),
        line.toUtf8().constData());
    std::fflush(stdout);
}

bool Player::Run(const QString& verb, const QStringList& arguments)
{
    _settled = false;
    const Scenario::Command command {++_line, verb, arguments};
    const bool done = _runner->Execute(command);
    if (!_runner->CheckLog(command)) {
        std::fprintf(stderr, "player: %s\n", _runner->LastFailure().toUtf8().constData());
        _gameOver = true;
        return false;
    }
    return done;
}

bool Player::Shown(const QString& name)
{
    if (_runner->Window() == nullptr)
        return false;
    if (!_settled) {
        _runner->Settle();
        _settled = true;
    }
    const Scenario::SceneProbe probe(_runner->Window());
    return probe.IsShown(probe.Find(name));
}

bool Player::Tappable(const QString& name)
{
    if (!Shown(name))
        return false;
    const Scenario::SceneProbe probe(_runner->Window());
    QQuickItem* item = probe.Find(name);
    // A greyed-out button shows, but a tap on it does nothing.
    if (const QVariant interactable = item->property("interactable");
        interactable.isValid() && !interactable.toBool())
        return false;
    return probe.CoveringAtCentre(item) == nullptr
        && probe.TouchTargetAt(Scenario::SceneProbe::Centre(item)) != nullptr;
}

bool Player::Reachable(const QString& name)
{
    if (Tappable(name))
        return true;
    // Further down its list, clipped: a tap scrolls to it.
    const QQuickItem* item = Scenario::SceneProbe(_runner->Window()).Find(name);
    if (item == nullptr || !item->isVisible() || !item->isEnabled() || Shown(name))
        return false;
    const QVariant interactable = item->property("interactable");
    return !interactable.isValid() || interactable.toBool();
}

bool Player::Tap(const QString& name)
{
    // A control further down a list is scrolled to by the driver; one that does not show is not tapped.
    if (!Shown(name)) {
        const QQuickItem* item = Scenario::SceneProbe(_runner->Window()).Find(name);
        if (item == nullptr || !item->isVisible())
            return false;
    }
    const bool tapped = Run(QStringLiteral("tap"), {name});
    _realSeconds += 3 * Scenario::SimulatedTime::FRAME;
    return tapped;
}

QString Player::Text(const QString& name)
{
    if (!Shown(name))
        return {};
    const Scenario::SceneProbe probe(_runner->Window());
    return probe.TextOf(probe.Find(name));
}

void Player::Wait(double seconds)
{
    Run(QStringLiteral("wait"), {QString::number(seconds, 'f', 3)});
    _realSeconds += seconds;
}

void Player::Pass(int minutes)
{
    // Nothing needs a finger: the clock runs, a minute of the game to a second of play, and what the
    // game shows meanwhile (a new day, the end) is looked at every twenty minutes.
    for (int done = 0; done < minutes && !_gameOver; done += 20) {
        Wait(std::min(20, minutes - done));
        if (Shown(QStringLiteral("death")) || Shown(QStringLiteral("newDay")))
            break;
    }
}

bool Player::WaitFor(const QString& name, double seconds)
{
    for (double waited = 0.0; waited < seconds; waited += 0.25) {
        if (Shown(name))
            return true;
        Wait(0.25);
    }
    return Shown(name);
}

Engine::Json Player::State()
{
    const auto saved = _runner->Slots().SavedForm(_runner->Window());
    return saved ? *saved : Engine::Json::object();
}

double Player::Attribute(const Engine::Json& state, int index) const
{
    const auto& attributes = state["Player"]["Attributes"];
    const std::string key = std::to_string(index);
    return attributes.contains(key) ? attributes[key].value("Value", 0.0) : 0.0;
}

int Player::Money(const Engine::Json& state) const
{
    return state["Player"].value("Money", 0);
}

int Player::Day(const Engine::Json& state) const
{
    return state["World"].value("DayNumber", 1);
}

int Player::Minute(const Engine::Json& state) const
{
    return state["World"].value("Time", 0);
}

long Player::Clock(const Engine::Json& state) const
{
    // Days count from 06:00: before it, the minute belongs to the day before.
    const int minute = Minute(state);
    const int sinceSix = (minute - 360 + 1440) % 1440;
    return static_cast<long>(Day(state) - 1) * 1440 + sinceSix;
}

int Player::District(const Engine::Json& state) const
{
    return state["Player"]["Map"].value("District", 0);
}

int Player::Education(const Engine::Json& state) const
{
    return state["Player"]["Study"].value("Education", 0);
}

Record Player::Play()
{
    QDir(_options.data).removeRecursively();
    QDir().mkpath(_options.data);
    Scenario::ScenarioRunner::Options options;
    options.base = _options.scenarios;
    options.shots = QDir(_options.data);
    options.quiet = true;
    _runner = std::make_unique<Scenario::ScenarioRunner>(options);
    Run(QStringLiteral("seed"), {QString::number(_options.seed)});
    if (!StartGame()) {
        std::fprintf(stderr, "player: the game could not be started from the menu\n");
        _record.lastDay = 0;
        return _record;
    }
    _realSeconds = 0.0;
    while (!_gameOver) {
        const Engine::Json state = State();
        if (!state.contains("World"))
            break;
        _record.lastDay = Day(state);
        if (Shown(QStringLiteral("death.menu"))) {
            _record.deathDay = Day(state);
            Log(QStringLiteral("dead on day %1: %2").arg(Day(state)).arg(Bars(state)));
            break;
        }
        if (Day(state) >= _options.days)
            break;
        Note(state);
        if (_options.idle) {
            // Idle: not a finger on the screen but what the game itself asks to be closed.
            if (Tappable(QStringLiteral("newDay.close")))
                Tap(QStringLiteral("newDay.close"));
            Pass(60);
            continue;
        }
        if (!Step())
            Pass(20);
        // The clock has stood for a while: something holds it that the player does not know how to close.
        const long now = Clock(State());
        _stood = now == _lastClock ? _stood + 1 : 0;
        _lastClock = now;
        if (_stood == 20 && _options.verbose) {
            for (const auto& line : Scenario::SceneProbe(_runner->Window()).Dump()) {
                if (line.contains(QLatin1String("[tap")))
                    Log(QStringLiteral("stood still: %1").arg(line));
            }
        }
    }
    _runner->Stop();
    _runner.reset();
    return _record;
}

bool Player::StartGame()
{
    Wait(1);
    if (!Tap(QStringLiteral("menu.play")))
        return false;
    Wait(0.6);
    if (!WaitFor(QStringLiteral("menu.start"), 3))
        return false;
    // The switch starts on Normal.
    for (int i = 1; i > _options.difficulty; --i)
        Tap(QStringLiteral("menu.difficulty.back"));
    for (int i = 1; i < _options.difficulty; ++i)
        Tap(QStringLiteral("menu.difficulty.next"));
    Tap(QStringLiteral("menu.start"));
    Wait(2);
    if (Tappable(QStringLiteral("advert.close")))
        Tap(QStringLiteral("advert.close"));
    Wait(1);
    const Engine::Json state = State();
    return state.contains("Player") && state["Player"].value("Difficulty", -1) == _options.difficulty;
}

void Player::Note(const Engine::Json& state)
{
    const int day = Day(state);
    if (!_record.mealMinutes && Money(state) >= CHEAPEST_MEAL)
        _record.mealMinutes = _realSeconds / 60.0;
    const auto reach = [&](const char* milestone, bool reached) {
        const QString key = QString::fromLatin1(milestone);
        if (reached && !_record.milestones.contains(key)) {
            _record.milestones[key] = day;
            Log(QStringLiteral("milestone: %1 on day %2").arg(key).arg(day));
        }
    };
    const auto& job = state["Player"]["Job"];
    reach("job", job.value("IsWorking", false) || !job["PartJobLevels"].empty());
    reach("enrolled", state["Player"]["Study"].value("Stage", 0) != 0 || Education(state) >= 1);
    reach("paid", _contractPaid);
    reach("school", Education(state) >= 1);
    reach("college", Education(state) >= 2);
    reach("university", Education(state) >= 3);
    reach("business", !state["Player"]["Buisness"]["Buisnesses"].empty());
    reach("room", Room(state).has_value());
}

void Player::Earned(const QString& rung, int before, long minutesBefore)
{
    const Engine::Json state = State();
    const int gained = Money(state) - before;
    const long minutes = Clock(state) - minutesBefore;
    if (minutes <= 0)
        return;
    auto& [money, time] = _record.earnings[rung];
    money += std::max(0, gained);
    time += static_cast<double>(minutes);
}

bool Player::CloseAll()
{
    // What a player closes to get back to the main screen: letters, dialogs, panels.
    bool signedOnce = false;
    for (int i = 0; i < 12; ++i) {
        bool closed = false;
        for (const char* name : {"advert.close", "newDay.close", "dialog.ok", "letter.sign", "letter.close",
                 "dialog.no", "contract.close", "enrol.close", "place.close", "home.close", "sleep.close",
                 "jobs.close", "study.close", "centre.close", "business.close", "phone.back", "item.scrim",
                 "list.close", "map.close", "bag.close", "search.close"}) {
            // A letter is signed where it asks for it; a notice that the signature does not close is closed.
            if (name == std::string_view("letter.sign") && signedOnce)
                continue;
            if (Tappable(QString::fromLatin1(name))) {
                signedOnce = signedOnce || name == std::string_view("letter.sign");
                Tap(QString::fromLatin1(name));
                Wait(name == std::string_view("letter.sign") ? 1.0 : 0.6);
                closed = true;
                break;
            }
        }
        if (!closed)
            return true;
    }
    return false;
}

void Player::Resolve()
{
    // A walk, a ride, a shift's dial, what comes after: each holds the screen a few seconds.
    for (int i = 0; i < 80 && !_gameOver; ++i) {
        if (Shown(QStringLiteral("skillCheck.stop"))) {
            PlayDial();
            continue;
        }
        if (Shown(QStringLiteral("travel.way")) || Shown(QStringLiteral("taxi"))
            || Shown(QStringLiteral("centerText.blocker")) || Shown(QStringLiteral("loading"))) {
            Wait(0.25);
            continue;
        }
        return;
    }
}

void Player::PlayDial()
{
    // The needle sweeps once round; stop it inside the green arc, where the player sees it.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        // Looked up again every frame: the dial goes when the attempt ends.
        const Scenario::SceneProbe probe(_runner->Window());
        const QQuickItem* zone = probe.Find(QStringLiteral("skillCheck.zone"));
        // The dial's rules sit beside its face: looked for from the zone's panel outwards.
        const QObject* dial = nullptr;
        for (const QQuickItem* up = zone; up != nullptr && dial == nullptr; up = up->parentItem())
            dial = up->findChild<QObject*>(QStringLiteral("skillCheck.dial"));
        if (dial == nullptr || zone == nullptr) {
            return;
        }
        const double start = zone->property("startRatio").toDouble();
        const double end = zone->property("endRatio").toDouble();
        const double progress = dial->property("checkmarkAmount").toDouble();
        const double needle = 1.0 - progress;
        const double middle = (start + end) / 2.0;
        if (dial->property("isRunning").toBool() && progress > 0.0 && needle <= middle + (end - start) * 0.2
            && needle >= start) {
            Run(QStringLiteral("press"), {QStringLiteral("skillCheck.stop")});
            Run(QStringLiteral("release"));
            Log(QStringLiteral("stopped the dial at %1 in %2..%3")
                    .arg(needle, 0, 'f', 2)
                    .arg(start, 0, 'f', 2)
                    .arg(end, 0, 'f', 2));
            Wait(1.5);
            return;
        }
        if (!Shown(QStringLiteral("skillCheck.stop")))
            return;
        Wait(Scenario::SimulatedTime::FRAME);
    }
}

bool Player::OpenTab(const QString& category)
{
    const QString tab = QStringLiteral("main.tab.") + category;
    if (!Tappable(tab))
        return false;
    Tap(tab);
    Wait(0.6);
    return true;
}

QString Player::Bars(const Engine::Json& state) const
{
    return QStringLiteral("day %7: health %1 satiety %2 cheer %3 joy %4 warmth %5, %6 c.")
        .arg(Attribute(state, HEALTH), 0, 'f', 0)
        .arg(Attribute(state, SATIETY), 0, 'f', 0)
        .arg(Attribute(state, CHEER), 0, 'f', 0)
        .arg(Attribute(state, JOY), 0, 'f', 0)
        .arg(Attribute(state, WARMTH), 0, 'f', 0)
        .arg(Money(state))
        .arg(Day(state));
}

bool Player::Step()
{
    CloseAll();
    const Engine::Json state = State();
    if (!state.contains("Player"))
        return false;
    const double satiety = Attribute(state, SATIETY);
    const double cheer = Attribute(state, CHEER);
    const double joy = Attribute(state, JOY);
    const double warmth = Attribute(state, WARMTH);
    const double health = Attribute(state, HEALTH);
    const int minute = Minute(state);
    const bool night = minute >= 22 * 60 || minute < 5 * 60;
    Log(Bars(state));
    // Hungry, or about to sleep (the night, or off its feet) on half a stomach: a sleep empties it.
    if ((satiety < 45 || ((night || cheer < 22) && satiety < 70)) && Eat(state))
        return true;
    // A sleep on a glum mind wakes to a glummer one, and glumness wears the cheer down: a walk first,
    // while the cheer it costs leaves the character on its feet (at nothing it drops where it stands).
    const bool sleepy = cheer < 22 || (night && cheer < 75);
    if (sleepy && joy < 40 && cheer > 30 && Clock(state) - _unwoundAt >= 120 && Unwind(state)) {
        _unwoundAt = Clock(state);
        return true;
    }
    if (sleepy && Sleep(state))
        return true;
    if (Clock(state) - _dressLooked >= 12L * 60 && Dress(state))
        return true;
    if (health < 50 && Clock(state) - _healLooked >= 6L * 60 && Heal(state))
        return true;
    // A rest out of the wind helps for a while; between rests the pocket is filled, or nothing
    // ever buys the next meal.
    if ((warmth < 35 || (health < 35 && warmth < 60)) && Clock(state) - _warmedAt >= 180 && WarmUp(state)) {
        _warmedAt = Clock(state);
        return true;
    }
    if (joy < 20 && cheer > 30 && Unwind(state))
        return true;
    return Earn(state);
}

bool Player::Eat(const Engine::Json& state)
{
    const int money = Money(state);
    if (money < CHEAPEST_MEAL)
        return false;
    // The canteen is on the river side; on the ring road the fast food does.
    if (!OpenTab(QStringLiteral("Food")))
        return false;
    QString place = Shown(QStringLiteral("food.canteen")) ? QStringLiteral("food.canteen")
                                                          : QStringLiteral("food.fastFood");
    if (!Visit(QStringLiteral("Food"), place, QStringLiteral("place.action0"))) {
        // The canteen keeps its hours: the pasty shop next door serves when it is shut.
        if (place != QLatin1String("food.canteen")
            || !Visit(QStringLiteral("Food"), QStringLiteral("food.cheburechnaya"),
                QStringLiteral("place.action0")))
            return false;
        place = QStringLiteral("food.cheburechnaya");
    }
    // The first dish is the cheapest for what it fills (the canteen's soup, which warms too): helpings of
    // it until the belly is nearly full, while the pocket keeps something for the next meal.
    const int before = money;
    Tap(QStringLiteral("place.action0"));
    Wait(0.5);
    for (int more = 0; more < 5 && Attribute(State(), SATIETY) < 85 && Money(State()) >= 2 * CHEAPEST_MEAL;
         ++more) {
        Tap(QStringLiteral("place.action0"));
        Wait(0.5);
    }
    Wait(0.3);
    const int paid = before - Money(State());
    Log(QStringLiteral("ate at %1 for %2").arg(place).arg(paid));
    CloseAll();
    // Nothing served (closed, or dearer than the pocket): the player does something else.
    return paid > 0;
}

bool Player::Visit(const QString& category, const QString& row, const QString& control)
{
    // The row walks (or rides) to the place; its panel opens on arrival.
    if (!OpenTab(category) || !Tap(row))
        return false;
    Resolve();
    for (double waited = 0.0; waited < 4.0; waited += 0.25) {
        // Shown, or further down its panel's list, where a tap scrolls to it.
        if (Reachable(control))
            return true;
        Wait(0.25);
    }
    Log(QStringLiteral("%1: %2 did not open").arg(row, control));
    CloseAll();
    return false;
}

bool Player::Act(const QString& control, const QString& done)
{
    // What the control starts takes its time; then whatever it leaves open is closed.
    if (!WaitFor(control, 3) || !Tappable(control))
        return false;
    Tap(control);
    Wait(3);
    Resolve();
    Log(done);
    CloseAll();
    return true;
}

bool Player::SleepHere(const QString& done)
{
    if (!Tappable(QStringLiteral("main.sleep")))
        return false;
    Tap(QStringLiteral("main.sleep"));
    return Act(QStringLiteral("sleep.sleep"), done);
}

bool Player::Sleep(const Engine::Json& state)
{
    if (const auto room = Room(state);
        room && room->first == District(state) && room->first == RIDEZIZORAVIV) {
        // The rented bed: walk there and sleep in it.
        if (Visit(QStringLiteral("Homelessing"), QStringLiteral("street.shelter"),
                QStringLiteral("home.sleep"))) {
            Tap(QStringLiteral("home.sleep"));
            if (Act(QStringLiteral("sleep.sleep"), QStringLiteral("slept in the room")))
                return true;
            CloseAll();
        }
    }
    if (!Tappable(QStringLiteral("main.sleep")))
        return false;
    Tap(QStringLiteral("main.sleep"));
    if (!WaitFor(QStringLiteral("sleep.sleep"), 3))
        return false;
    if (Tappable(QStringLiteral("sleep.goHome"))) {
        // Home first: the stairs are out of the wind.
        Tap(QStringLiteral("sleep.goHome"));
        Wait(0.5);
        Resolve();
        if (!WaitFor(QStringLiteral("sleep.sleep"), 3)) {
            CloseAll();
            return SleepHere(QStringLiteral("slept"));
        }
    }
    return Act(QStringLiteral("sleep.sleep"), QStringLiteral("slept"));
}

bool Player::Unwind(const Engine::Json& state)
{
    // The walk there costs cheer of its own, so once in the park the character stays until glad again:
    // feeding the pigeons cheers up for small change and tires nobody; dominoes tire less than a walk
    // for what they give; a walk is what is left with an empty pocket.
    if (!Visit(QStringLiteral("Mood"), QStringLiteral("mood.park"), QStringLiteral("place.action0")))
        return false;
    constexpr int PIGEONS = 20;
    QStringList done;
    for (int i = 0; i < 4 && Attribute(State(), JOY) < 70; ++i) {
        const Engine::Json now = i == 0 ? state : State();
        const char* action = Money(now) >= FOOD_FLOOR + PIGEONS && Tappable(QStringLiteral("place.action1"))
            ? "place.action1"
            : (Attribute(now, CHEER) > 30 && Tappable(QStringLiteral("place.action2")) ? "place.action2"
                                                                                       : "place.action0");
        if (i > 0 && std::string_view(action) != "place.action1" && Attribute(now, CHEER) < 40)
            break;
        if (!Tap(QString::fromLatin1(action)))
            break;
        Wait(0.5);
        done << QString::fromLatin1(action).mid(12);
    }
    Log(QStringLiteral("in the park: %1").arg(done.join(u',')));
    CloseAll();
    return !done.isEmpty();
}

bool Player::WarmUp(const Engine::Json& state)
{
    // The rented room when there is one; else home: out of the wind, a rest on the stairs.
    if (const auto room = Room(state); room && room->first == District(state) && room->first == RIDEZIZORAVIV
        && Visit(
            QStringLiteral("Homelessing"), QStringLiteral("street.shelter"), QStringLiteral("home.sleep"))) {
        Tap(QStringLiteral("home.sleep"));
        if (Act(QStringLiteral("sleep.sleep"), QStringLiteral("warmed up in the room")))
            return true;
        CloseAll();
    }
    if (OpenTab(QStringLiteral("Homelessing")) && Reachable(QStringLiteral("street.home"))) {
        Tap(QStringLiteral("street.home"));
        Resolve();
        Wait(0.5);
        CloseAll();
    }
    return SleepHere(QStringLiteral("warmed up at home"));
}

bool Player::Buy(const QString& item, int reserve)
{
    // One piece from the open shop's shelves, at the price its row shows, if the pocket keeps its reserve.
    const QString offer = QStringLiteral("shop.offer.") + item;
    if (Scenario::SceneProbe(_runner->Window()).Find(offer + QStringLiteral(".buy")) == nullptr)
        return false;
    // "Price 1,012 c. (-15%)": the figure before the currency.
    const auto figure
        = QRegularExpression(QStringLiteral("(\\d[\\d,]*)")).match(Text(offer + QStringLiteral(".price")));
    const int price = figure.hasMatch() ? figure.captured(1).remove(u',').toInt() : 0;
    const int before = Money(State());
    if (price <= 0 || price + reserve > before)
        return false;
    Tap(offer + QStringLiteral(".buy"));
    if (WaitFor(QStringLiteral("dialog.yes"), 2))
        Tap(QStringLiteral("dialog.yes"));
    Wait(2.5);
    const bool bought = Money(State()) < before;
    Log(QStringLiteral("bought %1 for %2: %3").arg(item).arg(price).arg(bought ? "yes" : "no"));
    return bought;
}

bool Player::UseFromBag(const QString& item, const QString& unless)
{
    // The item's card in the bag; its button wears, equips or uses it, unless it already says `unless`.
    Tap(QStringLiteral("main.bag"));
    Wait(1);
    const QString tile = QStringLiteral("bag.tile.") + item;
    bool used = false;
    if (WaitFor(tile, 2)) {
        Tap(tile);
        Wait(0.5);
        if (unless.isEmpty() || Text(QStringLiteral("item.use")) != unless) {
            used = Tap(QStringLiteral("item.use"));
            Wait(0.5);
        }
    }
    return used;
}

bool Player::Heal(const Engine::Json& state)
{
    // Health comes back only from what is bought for it: the pharmacy's bandage is the cheapest for
    // what it mends. A pocket that cannot also buy two meals waits.
    _healLooked = Clock(state);
    constexpr int BANDAGE = 90;
    if (Money(state) < BANDAGE + 2 * CHEAPEST_MEAL
        || !Visit(QStringLiteral("Health"), QStringLiteral("health.pharmacy"), QStringLiteral("list.close")))
        return false;
    int bought = 0;
    while (bought < 3 && Attribute(State(), HEALTH) + 10.0 * bought < 60
        && Buy(QStringLiteral("Bandage"), 2 * CHEAPEST_MEAL))
        ++bought;
    CloseAll();
    int used = 0;
    for (int i = 0; i < bought; ++i) {
        if (UseFromBag(QStringLiteral("Bandage")))
            ++used;
        CloseAll();
    }
    Log(QStringLiteral("healed: %1 bandages bought, %2 used").arg(bought).arg(used));
    return bought > 0;
}

bool Player::Dress(const Engine::Json& state)
{
    // Looked at twice a day: a bare slot or a worn-out garment is filled, and while the character is
    // getting cold a warmer one is worth its price once the pocket can spare it beside the next days'
    // food. Warm enough, the money goes on food and rent instead.
    _dressLooked = Clock(state);
    if (District(state) != RIDEZIZORAVIV)
        return false;
    const auto& worn = state["Player"]["Inventory"]["Clothes"];
    const int money = Money(state);
    const bool cold = Attribute(state, WARMTH) < 75;
    // The slots worth filling, the one that gains most warmth first.
    std::vector<std::pair<double, int>> wanted;
    for (int slot = 0; slot < 4; ++slot) {
        const std::string key = std::to_string(slot);
        const Cloth* current = nullptr;
        if (worn.contains(key)) {
            const auto it = _clothes.find(QString::fromStdString(worn[key].value("Type", std::string())));
            current = it == _clothes.end() ? nullptr : &it->second;
        }
        // One nearly worn through counts for nothing: it gives little and goes any day now.
        const bool wornOut = worn.contains(key) && worn[key].value("Durabilty", 1.0) < 0.1;
        if (current != nullptr && !wornOut && !cold)
            continue;
        double gain = 0.0;
        for (const auto& [type, cloth] : _clothes) {
            if (cloth.slot != slot || !cloth.sold || cloth.price + RESERVE > money
                || (current != nullptr && current->key == cloth.key))
                continue;
            // An empty slot counts double: the body's warmth is what keeps the character alive.
            const double have = current == nullptr ? -cloth.warmth : (wornOut ? 0.0 : current->warmth);
            gain = std::max(gain, cloth.warmth - have);
        }
        if (gain > 0.005)
            wanted.emplace_back(gain, slot);
    }
    if (wanted.empty()) {
        Log(QStringLiteral("dressed well enough: %1").arg(QString::fromStdString(worn.dump())));
        return false;
    }
    std::sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (!Visit(QStringLiteral("Homelessing"), QStringLiteral("street.market"), QStringLiteral("list.close")))
        return false;
    // The stall's own stock: getting cold, the most warmth for the money among what is warmer; warm
    // enough, the cheapest. Not another of what is worn: the bag's card of the same name would be the one
    // on the body. What the stall lacks today for one slot, another may have.
    const Cloth* bought = nullptr;
    for (const auto& [gain, slot] : wanted) {
        std::vector<const Cloth*> choice;
        const std::string slotKey = std::to_string(slot);
        const QString wearing = worn.contains(slotKey)
            ? QString::fromStdString(worn[slotKey].value("Type", std::string()))
            : QString();
        const auto current = _clothes.find(wearing);
        const double had = current == _clothes.end() || worn[slotKey].value("Durabilty", 1.0) < 0.1
            ? 0.0
            : current->second.warmth;
        for (const auto& [type, cloth] : _clothes) {
            if (cloth.slot == slot && cloth.sold && cloth.key != wearing
                && (!cold || cloth.warmth > had + 0.002))
                choice.push_back(&cloth);
        }
        std::sort(choice.begin(), choice.end(), [cold](const Cloth* a, const Cloth* b) {
            return cold ? a->warmth * b->price > b->warmth * a->price : a->price < b->price;
        });
        for (const Cloth* cloth : choice) {
            if (Buy(cloth->key, RESERVE)) {
                bought = cloth;
                break;
            }
        }
        if (bought != nullptr)
            break;
    }
    CloseAll();
    if (bought == nullptr) {
        Log(QStringLiteral("nothing warm at the market today"));
        return false;
    }
    // Put on from the bag: the new garment's card wears it, the old one goes into the bag.
    const std::string slotKey = std::to_string(bought->slot);
    const QString replaced = worn.contains(slotKey)
        ? QString::fromStdString(worn[slotKey].value("Type", std::string()))
        : QString();
    UseFromBag(bought->key, QStringLiteral("Take off"));
    CloseAll();
    Log(QStringLiteral("bought and put on: %1").arg(bought->key));
    // What came off is sold from its card, or thrown out: kept, old clothes fill the bag until nothing
    // bought fits in it.
    if (!replaced.isEmpty() && Held(State(), replaced) > 0) {
        Tap(QStringLiteral("main.bag"));
        Wait(1);
        const QString tile = QStringLiteral("bag.tile.") + replaced;
        if (WaitFor(tile, 2)) {
            Tap(tile);
            Wait(0.5);
            const QString button = Tappable(QStringLiteral("item.sell")) ? QStringLiteral("item.sell")
                                                                         : QStringLiteral("item.trash");
            Tap(button);
            if (WaitFor(QStringLiteral("dialog.yes"), 1.5))
                Tap(QStringLiteral("dialog.yes"));
            Wait(0.5);
        }
        CloseAll();
        Log(QStringLiteral("got rid of %1: %2")
                .arg(replaced, Held(State(), replaced) == 0 ? QStringLiteral("yes") : QStringLiteral("no")));
    }
    return true;
}

bool Player::Earn(const Engine::Json& state)
{
    const long now = Clock(state);
    // Hungry with an empty pocket: the street's change buys the next meal before anything else.
    // A class a day first: missed ones end the course.
    // With a contract the next shift comes next while the character is fresh: its salary is the most.
    // With the pocket down to a day's food, or the shifts left as many as the days, it comes before the
    // class: a missed deadline loses the contract.
    const auto& job = state["Player"]["Job"];
    const bool contract = job.value("IsWorking", false);
    const auto held = _jobs.find(_heldKey);
    const int left = held == _jobs.end() ? 0 : held->second.visits - job.value("Visits", 0);
    const double tiring = held == _jobs.end() ? 35.0 : held->second.tiring;
    const bool fresh = Attribute(state, CHEER) > tiring;
    // Fresh enough for a class and the shift after it, the class goes first all the same.
    const bool both = Attribute(state, CHEER) > tiring + 30.0;
    // Failing health leaves no slack: the day that might be needed is not bet on.
    const int slack = Attribute(state, HEALTH) < 40 ? 1 : 0;
    const bool urgent = Money(state) < FOOD_FLOOR || left + slack >= job.value("Deadline", 0);
    if (contract && urgent && fresh && !both && now - _jobsLooked >= 30 && Jobs(state))
        return true;
    // The room and the business are looked to once the pocket allows them, before the day's round.
    if (Rent(state))
        return true;
    if (now - _businessLooked >= 12L * 60 && Business(state))
        return true;
    if (now - _studyLooked >= 60 && Study(state))
        return true;
    if (contract && fresh && now - _jobsLooked >= 30 && Jobs(state))
        return true;
    // Short of cheer for the next shift but awake: a coffee makes it fit before the sleep.
    if (contract && !fresh && now - _jobsLooked >= 30 && Perk(state, tiring) && Jobs(State()))
        return true;
    if (Money(state) < CHEAPEST_MEAL && Attribute(state, SATIETY) < 30 && Beg())
        return true;
    if (now - _studyLooked >= 60 && Study(state))
        return true;
    if (Attribute(state, CHEER) > 35 && now - _jobsLooked >= 30 && Jobs(state))
        return true;
    return Beg();
}

int Player::Held(const Engine::Json& state, const QString& item) const
{
    int count = 0;
    for (const auto& held : state["Player"]["Inventory"]["Storage"])
        count += QString::fromStdString(held.value("Type", std::string())) == item ? 1 : 0;
    return count;
}

bool Player::Perk(const Engine::Json& state, double need)
{
    // A cup is fifteen of cheer for the price of a meal: a shift or a class that pays for it is not
    // slept away. Only as many as take the cheer over `need` are drunk, and none when that takes more
    // than three; they are bought three at a time, the walk to the shop costing cheer too.
    const QString coffee = QStringLiteral("Coffie");
    constexpr int CUPS = 3;
    constexpr int COFFEE = 60;
    constexpr double CUP = 15.0;
    const auto wanted = [&](const Engine::Json& now) {
        return static_cast<int>(std::floor((need - Attribute(now, CHEER)) / CUP)) + 1;
    };
    if (wanted(state) > CUPS)
        return false;
    if (Held(state, coffee) < wanted(state)) {
        if (District(state) != RIDEZIZORAVIV || Money(state) < FOOD_FLOOR + CUPS * COFFEE
            || !Visit(
                QStringLiteral("Food"), QStringLiteral("food.vadorarezade"), QStringLiteral("list.close")))
            return false;
        for (int i = Held(State(), coffee); i < CUPS && Buy(coffee, FOOD_FLOOR); ++i) { }
        CloseAll();
    }
    if (wanted(State()) > Held(State(), coffee))
        return false;
    for (int i = 0; i < CUPS && Attribute(State(), CHEER) <= need && Held(State(), coffee) > 0; ++i) {
        const double before = Attribute(State(), CHEER);
        UseFromBag(coffee);
        CloseAll();
        Log(QStringLiteral("drank a coffee: cheer %1 to %2")
                .arg(before, 0, 'f', 0)
                .arg(Attribute(State(), CHEER), 0, 'f', 0));
    }
    return Attribute(State(), CHEER) > need;
}

bool Player::Beg()
{
    // The underpass: coins fall and the cap is slid under each, the lowest first.
    if (Attribute(State(), CHEER) < 15)
        return false;
    if (!OpenTab(QStringLiteral("Homelessing")) || !Tap(QStringLiteral("street.beg")))
        return false;
    if (!WaitFor(QStringLiteral("search.catcher"), 3))
        return false;
    const int before = Money(State());
    const long started = Clock(State());
    // A minute and a half at the underpass, then "Done".
    const double until = _realSeconds + 90.0;
    while (_realSeconds < until && Shown(QStringLiteral("search.catcher")) && !_gameOver) {
        const Scenario::SceneProbe probe(_runner->Window());
        QQuickItem* catcher = probe.Find(QStringLiteral("search.catcher"));
        QList<QQuickItem*> coins;
        Collect(_runner->Window()->contentItem(), "Coin", probe, coins);
        QQuickItem* lowest = nullptr;
        const double top = catcher != nullptr ? catcher->mapToScene({0, 0}).y() : 1e9;
        for (QQuickItem* coin : coins) {
            if (coin->mapToScene({0, coin->height()}).y() > top)
                continue;
            if (lowest == nullptr || coin->mapToScene({0, 0}).y() > lowest->mapToScene({0, 0}).y())
                lowest = coin;
        }
        if (lowest == nullptr || catcher == nullptr) {
            Wait(0.2);
            continue;
        }
        const QPointF from = Scenario::SceneProbe::Centre(catcher);
        const QPointF to = Scenario::SceneProbe::Centre(lowest);
        const auto dp = [this](QPointF scene) {
            const QQuickItem* root = _runner->Window()->contentItem();
            return QPointF(scene.x() * 400.0 / root->width(), scene.y() * 800.0 / root->height());
        };
        const QPointF a = dp(from);
        const QPointF b = dp(to);
        if (std::abs(a.x() - b.x()) < 12) {
            Wait(0.1);
            continue;
        }
        Run(QStringLiteral("drag"),
            {QStringLiteral("%1,%2").arg(a.x(), 0, 'f', 0).arg(a.y(), 0, 'f', 0),
                QStringLiteral("%1,%2").arg(b.x(), 0, 'f', 0).arg(a.y(), 0, 'f', 0)});
        _realSeconds += 28 * Scenario::SimulatedTime::FRAME;
    }
    if (Tappable(QStringLiteral("search.done"))) {
        Tap(QStringLiteral("search.done"));
        Wait(0.6);
    }
    Resolve();
    CloseAll();
    Earned(QStringLiteral("street"), before, started);
    Log(QStringLiteral("begged: %1").arg(Money(State()) - before));
    return true;
}

bool Player::Jobs(const Engine::Json& state)
{
    _jobsLooked = Clock(state);
    if (!Visit(QStringLiteral("Job"), QStringLiteral("job.centre"), QStringLiteral("jobs.close")))
        return false;
    const int before = Money(state);
    const long started = Clock(state);
    // A contract below the education now held is left right after its salary, for one that asks for it.
    if (state["Player"]["Job"].value("IsWorking", false) && state["Player"]["Job"].value("Visits", 0) == 0
        && _heldLevel < Education(state) && Tappable(QStringLiteral("jobs.about"))) {
        Tap(QStringLiteral("jobs.about"));
        if (WaitFor(QStringLiteral("contract.confirm"), 3) && Tappable(QStringLiteral("contract.confirm"))) {
            Tap(QStringLiteral("contract.confirm"));
            Wait(0.6);
            Log(QStringLiteral("quit the contract for a better one"));
        }
        if (Tappable(QStringLiteral("contract.close")))
            Tap(QStringLiteral("contract.close"));
        Wait(0.4);
    }
    if (State()["Player"]["Job"].value("IsWorking", false)) {
        const QString rung = QStringLiteral("contract (%1)").arg(_heldEducation);
        if (!Reachable(QStringLiteral("jobs.goToWork"))) {
            Log(QStringLiteral("jobs: no way to work"));
            CloseAll();
            return false;
        }
        Tap(QStringLiteral("jobs.goToWork"));
        Wait(0.5);
        Resolve();
        CloseAll();
        Earned(rung, before, started);
        _contractPaid = _contractPaid || Money(State()) > before;
        Log(QStringLiteral("worked a contract's shift: %1, visits %2")
                .arg(Money(State()) - before)
                .arg(State()["Player"]["Job"].value("Visits", 0)));
        return true;
    }
    // The search is free: a few looks fill the list.
    for (int i = 0; i < 4 && Reachable(QStringLiteral("jobs.search")); ++i) {
        Tap(QStringLiteral("jobs.search"));
        Wait(0.2);
    }
    Wait(0.4);
    QStringList offered;
    for (const auto& line : Scenario::SceneProbe(_runner->Window()).Dump()) {
        const QString name = line.section(QStringLiteral("  "), 0, 0);
        if (name.startsWith(QLatin1String("jobs.")) && name.count(u'.') == 1)
            offered << name.mid(5);
    }
    // Also what the list holds further down.
    for (const auto& [key, info] : _jobs) {
        if (!offered.contains(key)
            && Scenario::SceneProbe(_runner->Window()).Find(QStringLiteral("jobs.") + key))
            offered << key;
    }
    const int education = Education(State());
    const Info* bestFull = nullptr;
    const Info* bestPart = nullptr;
    for (const auto& key : offered) {
        const auto it = _jobs.find(key);
        if (it == _jobs.end() || it->second.education > education)
            continue;
        const Info& info = it->second;
        auto& best = info.full ? bestFull : bestPart;
        if (best == nullptr || info.perHour > best->perHour)
            best = &info;
    }
    // A contract that pays better than odd jobs is signed: its shifts come as the days allow.
    if (bestFull != nullptr && (bestPart == nullptr || bestFull->perHour >= bestPart->perHour * 0.9)) {
        Tap(QStringLiteral("jobs.") + bestFull->key);
        if (WaitFor(QStringLiteral("contract.sign"), 3) && Reachable(QStringLiteral("contract.sign"))) {
            Tap(QStringLiteral("contract.sign"));
            Wait(1.2);
            if (State()["Player"]["Job"].value("IsWorking", false)) {
                _heldLevel = std::clamp(bestFull->education, 0, 3);
                _heldKey = bestFull->key;
                _heldEducation = EDUCATIONS[_heldLevel];
                Log(QStringLiteral("signed a contract: %1").arg(bestFull->key));
                CloseAll();
                _jobsLooked = -1000;
                return true;
            }
        }
        if (Tappable(QStringLiteral("contract.close"))) {
            Tap(QStringLiteral("contract.close"));
            Wait(0.5);
        }
    }
    if (bestPart != nullptr && Attribute(State(), CHEER) > bestPart->tiring) {
        const QString rung
            = QStringLiteral("odd jobs (%1)").arg(EDUCATIONS[std::clamp(bestPart->education, 0, 3)]);
        Tap(QStringLiteral("jobs.") + bestPart->key);
        Wait(0.5);
        Resolve();
        CloseAll();
        Earned(rung, before, started);
        Log(QStringLiteral("an odd job, %1: %2").arg(bestPart->key).arg(Money(State()) - before));
        return true;
    }
    CloseAll();
    return false;
}

bool Player::Study(const Engine::Json& state)
{
    _studyLooked = Clock(state);
    // School, college and university are on the river side. A class costs about ten of cheer and its
    // hours as much again, so it is gone to while the character would come out of it still on its feet;
    // a rest comes first below that.
    const auto& study = state["Player"]["Study"];
    // A class the day still owes is not missed for want of cheer while a coffee can help.
    const int stage = study.value("Stage", 0);
    const bool owed = (stage == 2 && !study.value("WasVisited", false))
        || (stage == 3 && study.value("IntermediateWorkPreparation", 0.0) < 1.0);
    if (District(state) != RIDEZIZORAVIV || Attribute(state, SATIETY) < 25
        || (Attribute(state, CHEER) < 30 && !(owed && Perk(state, 30))))
        return false;
    if (!OpenTab(QStringLiteral("Study")) || !Tap(QStringLiteral("study.open"))) {
        Log(QStringLiteral("study: no way to the school"));
        return false;
    }
    if (!WaitFor(QStringLiteral("study.education"), 3)) {
        Log(QStringLiteral("study: the panel did not open"));
        return false;
    }
    // Classes first: missed ones end the course. Then the test's and the exam's preparation, whose
    // buttons grey out when it is full; the pass is as likely as the preparation is full, so the exam is
    // sat after it.
    for (const char* action :
        {"GoToStudy", "PrepareForIntermediateWork", "PrepareForLastExam", "GoToExamRetake", "GoToExam"}) {
        const QString name = QStringLiteral("study.action.") + QString::fromLatin1(action);
        if (!Tappable(name))
            continue;
        Tap(name);
        Wait(0.5);
        Resolve();
        Log(QStringLiteral("study: %1").arg(QString::fromLatin1(action)));
        CloseAll();
        return true;
    }
    // Not enrolled: the next course up.
    // Only the course right above what the character has finished takes it: the others' papers say
    // what to finish first.
    const int education = Education(state);
    if (education < 3) {
        const char* level = std::array {"School", "College", "University"}[education];
        const QString name = QStringLiteral("study.enroll.") + QString::fromLatin1(level);
        if (Reachable(name)) {
            Tap(name);
            if (WaitFor(QStringLiteral("enrol.start"), 3) && Tappable(QStringLiteral("enrol.start"))) {
                const auto before = State()["Player"]["Study"];
                Tap(QStringLiteral("enrol.start"));
                Wait(0.6);
                if (State()["Player"]["Study"] != before) {
                    Log(QStringLiteral("enrolled: %1").arg(QString::fromLatin1(level)));
                    CloseAll();
                    return true;
                }
            }
        }
    }
    CloseAll();
    return false;
}

std::optional<std::pair<int, int>> Player::Room(const Engine::Json& state) const
{
    // A rented room: its district and place, while days are left on it.
    for (const auto& [district, data] : state["Player"]["Map"]["Districts"].items()) {
        for (const auto& [destination, place] : data["Locations"].items()) {
            if (place.contains("UnlockedDays") && place["UnlockedDays"].get<int>() != 0)
                return std::pair {std::stoi(district), std::stoi(destination)};
        }
    }
    return std::nullopt;
}

bool Player::Rent(const Engine::Json& state)
{
    // The shelter's room, once a week's rent leaves enough for food.
    if (Room(state) || District(state) != RIDEZIZORAVIV || Money(state) < 2500 + RESERVE)
        return false;
    if (!Visit(QStringLiteral("Homelessing"), QStringLiteral("street.shelter"), QStringLiteral("home.rent")))
        return false;
    Tap(QStringLiteral("home.rent"));
    if (WaitFor(QStringLiteral("dialog.yes"), 2)) {
        Tap(QStringLiteral("dialog.yes"));
        Wait(0.6);
    }
    Log(QStringLiteral("rented a room: %1")
            .arg(Room(State()) ? QStringLiteral("yes") : QStringLiteral("no")));
    CloseAll();
    return Room(State()).has_value();
}

bool Player::Business(const Engine::Json& state)
{
    // A street business, a step at a time as the pocket allows each beside a week's rent and food: a phone
    // from the flea market; its bank account filled, the registration and street reputation bought at the
    // business centre on the ring road; then the business opened there.
    _businessLooked = Clock(state);
    const auto& player = state["Player"];
    if (!player["Buisness"]["Buisnesses"].empty() || !Room(state) || Education(state) < 1)
        return false;
    if (Held(state, QStringLiteral("DidAdorirL1")) == 0)
        return BuyPhone(state);
    if (!player["Buisness"].value("IsUnlocked", false)) {
        const auto done = Register(state);
        if (!done)
            return false;
        // The business itself waits for its own money, unless the pocket holds it already.
        if (!*done || Money(State()) < BUSINESS_PRICE + TAXI + BUSINESS_KEEP) {
            GoToDistrict(RIDEZIZORAVIV);
            return *done;
        }
    } else if (Money(state) < BUSINESS_PRICE + 2 * TAXI + BUSINESS_KEEP || !GoToDistrict(KOLTSEVAYA)) {
        return false;
    }
    return OpenBusiness();
}

bool Player::BuyPhone(const Engine::Json& state)
{
    if (Money(state) < PHONE_PRICE + BUSINESS_KEEP || District(state) != RIDEZIZORAVIV
        || !Visit(
            QStringLiteral("Homelessing"), QStringLiteral("street.fleaMarket"), QStringLiteral("list.close")))
        return false;
    const bool bought = Buy(QStringLiteral("DidAdorirL1"), BUSINESS_KEEP);
    CloseAll();
    Log(bought ? QStringLiteral("business: bought the phone")
               : QStringLiteral("business: no phone at the flea market today"));
    return bought;
}

std::optional<bool> Player::Register(const Engine::Json& state)
{
    // The fee and the reputation are paid from the account: the phone moves the money there.
    const auto& player = state["Player"];
    const int deposit = std::max(0, REGISTRATION + REPUTATION_PRICE - player["DidAdorir"].value("Money", 0));
    if (Money(state) < deposit + 2 * TAXI + BUSINESS_KEEP)
        return std::nullopt;
    // The phone runs down while it is on: a flat one gets a battery from the corner shop first.
    if (deposit > 0 && player["DidAdorir"].value("Battary", 1.0) < 0.15 && !ChargePhone(state))
        return std::nullopt;
    if (deposit > 0 && !Deposit(deposit))
        return std::nullopt;
    if (!GoToDistrict(KOLTSEVAYA))
        return std::nullopt;
    if (Visit(QStringLiteral("Business"), QStringLiteral("businesses.centre"),
            QStringLiteral("centre.action0"))) {
        // Registering: the first action, then its fee.
        Tap(QStringLiteral("centre.action0"));
        Wait(0.5);
        Tap(QStringLiteral("centre.action0"));
        Wait(2);
        if (WaitFor(QStringLiteral("dialog.ok"), 2))
            Tap(QStringLiteral("dialog.ok"));
        Wait(0.5);
        // Street reputation: the soup for the street.
        Tap(QStringLiteral("centre.action1"));
        Wait(0.5);
        Tap(QStringLiteral("centre.action0"));
        Wait(2);
        CloseAll();
    }
    const bool done = State()["Player"]["Buisness"].value("IsUnlocked", false);
    Log(QStringLiteral("business: registered %1, street reputation %2")
            .arg(done ? "yes" : "no")
            .arg(QString::fromStdString(State()["Player"]["Reputations"].dump())));
    return done;
}

bool Player::ChargePhone(const Engine::Json& state)
{
    const bool open = District(state) == RIDEZIZORAVIV
        && Visit(QStringLiteral("Food"), QStringLiteral("food.vadorarezade"), QStringLiteral("list.close"));
    const bool bought = open && Buy(QStringLiteral("BattaryL1"), BUSINESS_KEEP);
    CloseAll();
    const bool used = bought && UseFromBag(QStringLiteral("BattaryL1"));
    CloseAll();
    const double battery = State()["Player"]["DidAdorir"].value("Battary", 1.0);
    Log(QStringLiteral("business: %1, the phone's battery at %2")
            .arg(used        ? QStringLiteral("put in a battery from the corner shop")
                    : bought ? QStringLiteral("bought a battery and could not put it in")
                    : open   ? QStringLiteral("no battery at the corner shop today")
                             : QStringLiteral("the corner shop did not open"))
            .arg(battery, 0, 'f', 2));
    return battery > 0.0;
}

bool Player::Deposit(int amount)
{
    if (!UseFromBag(QStringLiteral("DidAdorirL1")) || !WaitFor(QStringLiteral("phone.app.GopBank"), 6)) {
        Log(QStringLiteral("business: the phone did not start"));
        CloseAll();
        return false;
    }
    Tap(QStringLiteral("phone.app.GopBank"));
    Wait(0.5);
    Tap(QStringLiteral("phone.amount"));
    Run(QStringLiteral("type"), {QString::number(amount)});
    Tap(QStringLiteral("phone.deposit"));
    Wait(0.5);
    Tap(QStringLiteral("phone.back"));
    Tap(QStringLiteral("phone.back"));
    Wait(0.5);
    CloseAll();
    Log(QStringLiteral("business: deposited %1, the account holds %2")
            .arg(amount)
            .arg(State()["Player"]["DidAdorir"].value("Money", 0)));
    return true;
}

bool Player::OpenBusiness()
{
    bool opened = false;
    if (OpenTab(QStringLiteral("Business")) && Tap(QStringLiteral("business.CollectingBottles"))
        && WaitFor(QStringLiteral("business.main"), 3)) {
        Wait(0.5);
        Tap(QStringLiteral("business.main"));
        Wait(2);
        opened = !State()["Player"]["Buisness"]["Buisnesses"].empty();
        Log(QStringLiteral("business: %1").arg(opened ? "opened" : Text(QStringLiteral("business.main"))));
    }
    CloseAll();
    GoToDistrict(RIDEZIZORAVIV);
    return opened;
}

bool Player::GoToDistrict(int district)
{
    // The taxi from the map: a ride to the other district for its fare.
    if (District(State()) == district)
        return true;
    if (!Tap(QStringLiteral("main.map")) || !WaitFor(QStringLiteral("map.taxi"), 3))
        return false;
    Tap(QStringLiteral("map.taxi"));
    Wait(1);
    Resolve();
    Wait(1);
    CloseAll();
    const bool there = District(State()) == district;
    Log(QStringLiteral("taxi to district %1: %2").arg(district).arg(there ? "there" : "not there"));
    return there;
}

} // namespace tamzo::Player
