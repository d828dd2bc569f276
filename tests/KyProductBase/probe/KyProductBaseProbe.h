#pragma once

#include "KyPageType.h"
#include "kyproductbaseprobe_export.h"

// A page type that shows the keyword table it reaches, and counts the tables
// it has filled. Its fill also registers "probe" for the value 0, which has
// no keyword otherwise, so code elsewhere shows which table it reads.
class KYPRODUCTBASEPROBE_EXPORT KyPageTypeProbe : public KyPageType
{
public:
    using KyPageType::KyPageType;

    // Inline, so that it asks for the table from wherever it is compiled.
    const void *table() const { return enumToStringTable(); }

    static int fillCount();

protected:
    void fillTable(Table *table) const override;
};

// The table as code compiled into the probe library reaches it.
KYPRODUCTBASEPROBE_EXPORT const void *kyPageTypeTableSeenFromProbe();
