// Parts and minions, which last only as long as the boss that spawned them.
#include "bosses/parts.h"

#include "bosses/wreckage.h"

Actor* boss_or_perish() {
    Actor* boss = find_parent();
    if (boss && !boss->dying()) return boss;
    if (boss) part_burst();
    remove_self();
    return nullptr;
}
