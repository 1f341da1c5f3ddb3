# Copies what the game reads from the native game directory GAME into OUT:
# pictures, the resource map, the data files, DEMO.REC, the models in TASK/
# and the English pictures in EN/.
file(GLOB files ${GAME}/*.pcx ${GAME}/*.bmp ${GAME}/*.dat ${GAME}/TORVEL.MAP ${GAME}/DEMO.REC)
file(COPY ${files} DESTINATION ${OUT})
file(GLOB models ${GAME}/TASK/*)
file(COPY ${models} DESTINATION ${OUT}/TASK)
file(GLOB english ${GAME}/EN/*)
file(COPY ${english} DESTINATION ${OUT}/EN)
