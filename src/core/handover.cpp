/*
 * Keeps the program's one HandOver in a static made on first use.
 */
#include "handover.h"

HandOver& handOver()
{
    static HandOver values;
    return values;
}
