#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

namespace cargabal {

// The lines of one load file, kept in memory as the bytes the file will hold (Windows-1252, CR LF
// after every line); the run writes them to their file in one piece at the end.
class ListaLinhas {
 public:
  // The number of lines the list will likely reach (a run passes its item count), to size it once.
  void preverLinhas(int linhas);

  void adicionar(const QString& linha);

  // The duplicate-line rule: the line is appended only if no line already added under the rule
  // equals it without regard to letter case; the first occurrence keeps its place.
  // A hash of each case-folded line keeps the rule linear in the size of the load; a line whose
  // hash matches is compared byte for byte.
  bool adicionarSemRepetir(const QString& linha);

  int tamanho() const { return static_cast<int>(m_inicios.size()); }
  bool vazia() const { return m_inicios.empty(); }

  // The file's content: every line followed by CR LF.
  QByteArrayView bytes() const { return m_bytes; }
  // The lines decoded back, without their CR LF (for checks and tools).
  std::vector<QString> linhas() const;

 private:
  QByteArrayView bytesDaLinha(size_t indice) const;  // without its CR LF
  void acrescentarBytes(const QString& linha);

  QByteArray m_bytes;
  std::vector<qsizetype> m_inicios;  // where each line starts in m_bytes

  // Open addressing: one flat table of (hash, index + 1) instead of a node per line; zero is free.
  struct Entrada {
    uint32_t hash;
    uint32_t indiceMais1;
  };
  void inserir(uint32_t hash, int indice);
  std::vector<Entrada> m_tabela;  // a power of two in size, at most half full
  size_t m_naTabela = 0;
  size_t m_prevista = 64;
  QByteArray m_dobrada;  // the folded line being added (kept between lines)
};

}  // namespace cargabal
