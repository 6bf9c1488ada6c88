// A build tool writes what the data folder reads, with the data folder's own code.
#include <data/table/table_schema.h>
#include "table_writer.h"
