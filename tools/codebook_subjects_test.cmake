# cmake -DTOOL=<codebook_subjects> -DWORK=<folder> -P codebook_subjects_test.cmake
# A meaning wider than the list loses runs of words, each marked, but keeps its first and last word
# and the words in which a complement differs from its family, and the family loses the same words;
# one that fits stays whole; an entry whose code is gone is dropped; a signal in no list goes in after
# the one before it; headings stay.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

set(long "Я (или указанное судно) терплю (терпит) бедствие в широте... долготе... (или по пеленгу... от указанного места, на расстоянии...) и нуждаюсь в помощи.")
set(drift "Сообщают о покинутом судне, опасном для плавания, в широте... долготе...")
file(WRITE ${WORK}/zeltan1.txt "AA   Короткое значение.\nAB   ${long}\nAC   Новый сигнал.\nAD   Еще один.\nAE1  ${drift}; оно дрейфует на северо-восток.\nAE2  ${drift}; оно дрейфует на восток.\n")
file(WRITE ${WORK}/or1.txt "--- Заголовок — раздел ---\nAA   старый текст...\nZZ   Сигнала больше нет.\n\n")
file(WRITE ${WORK}/or2.txt "AB   старый\nAD   старый\nAE1  старый\nAE2  старый\n")
foreach(n 3 4 5 6 7 8)
  file(WRITE ${WORK}/or${n}.txt "--- Пусто ---\n")
endforeach()
file(WRITE ${WORK}/medic.txt "MAA  Прошу срочно дать медицинский совет.\n")
file(WRITE ${WORK}/mr1.txt "MAA  старый\n")
file(WRITE ${WORK}/mr2.txt "\n")

execute_process(COMMAND ${TOOL} ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "refused: ${err}")
endif()
if(NOT err MATCHES "or1.txt: ZZ dropped" OR NOT err MATCHES "or2.txt: AC added")
  message(FATAL_ERROR "expected the dropped ZZ and the added AC to be reported, got: ${err}")
endif()

function(expect name want)
  file(READ ${WORK}/${name} got)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${name}:\n${got}\nexpected:\n${want}")
  endif()
endfunction()

expect(or1.txt "--- Заголовок — раздел ---\nAA   Короткое значение.\n\n")
expect(or2.txt "AB   Я […] терплю (терпит) бедствие в широте... долготе... […] и нуждаюсь в помощи.\nAC   Новый сигнал.\nAD   Еще один.\nAE1  Сообщают о покинутом судне, […] долготе...; оно дрейфует на северо-восток.\nAE2  Сообщают о покинутом судне, […] долготе...; оно дрейфует на восток.\n")
expect(or3.txt "--- Пусто ---\n")
expect(mr1.txt "MAA  Прошу срочно дать медицинский совет.\n")
