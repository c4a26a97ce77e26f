# The compiled-in text tables. They are a library of their own, so that a changed text recompiles nothing else.

set(TEXTS_DIR ${CMAKE_BINARY_DIR}/generated/texts)
file(GLOB text_sheets CONFIGURE_DEPENDS assets/texts/*.csv)
add_custom_command(OUTPUT ${TEXTS_DIR}/sheet_tables.h ${TEXTS_DIR}/sheet_tables.cpp
                   COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tools/data/build_tables.py --out ${TEXTS_DIR}
                   DEPENDS ${text_sheets} tools/data/build_tables.py tools/data/sheets.py
                   COMMENT "Making the text tables")

sources_in(text_sources src/texts)
add_library(texts OBJECT ${text_sources} ${TEXTS_DIR}/sheet_tables.cpp)
target_include_directories(texts PUBLIC ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(texts PUBLIC engine)
