/*
 * Hands out the achievement table of the loaded data as a list of rows.
 */
#include "foundation/data/rows/parameters.h"

#include "foundation/data/dao.h"

Rows<Achievement> Achievement::GetAll() {
    return AllRows(DAO::Data().Parameters.Achievement);
}
