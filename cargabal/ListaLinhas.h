#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace cargabal {

// The lines of one load file, kept as the bytes the file will hold (Windows-1252, CR LF after every
// line), so a load costs its file size in memory once and is saved in one piece at the end of a run.
class ListaLinhas {
 public:
  void adicionar(const QString& linha);

  // The duplicate-line rule: the line is appended only if no line already added through this
  // method equals it without regard to letter case; the first occurrence keeps its place.
  // A hash of each case-folded line keeps the rule linear in the size of the load.
  bool adicionarSemRepetir(const QString& linha);

  // Moves the lines of `inicio` in front of this list's lines (and into its duplicate rule).
  void inserirNoInicio(ListaLinhas&& inicio);

  int tamanho() const { return static_cast<int>(m_inicios.size()); }
  bool vazia() const { return m_inicios.empty(); }

  // The whole file.
  const QByteArray& conteudo() const { return m_conteudo; }
  // The lines decoded back, without their CR LF (for checks and tools).
  std::vector<QString> linhas() const;

 private:
  QString linha(int indice) const;
  QByteArrayView bytesDaLinha(int indice) const;
  void acrescentarBytes(const QString& linha);

  QByteArray m_conteudo;
  std::vector<qsizetype> m_inicios;  // where each line starts in m_conteudo
  // Open addressing: one flat table instead of a node per line.
  class TabelaHashes {
   public:
    std::vector<int> procurar(size_t hash) const;  // indices of the lines with this hash
    void inserir(size_t hash, int indice);
    template <typename F>
    void paraCada(F f) const {
      for (const Entrada& e : m_entradas)
        if (e.indice >= 0) f(e.hash, e.indice);
    }

   private:
    struct Entrada {
      size_t hash = 0;
      int indice = -1;
    };
    std::vector<Entrada> m_entradas;
    size_t m_quantidade = 0;
  };
  TabelaHashes m_dobradas;
  QByteArray m_dobrada, m_comparacao;  // scratch buffers of the rule, kept between lines  // hash of each
                                       // case-folded line added under the rule -> its index
};

}  // namespace cargabal
