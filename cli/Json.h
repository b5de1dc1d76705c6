#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <vector>

namespace cargabal::cli {

// The JSON grammar (RFC 8259) checked byte by byte, to explain a document that the item reader refused:
// the first fault with a Portuguese description, its line and column and the path of the value being
// read. The item reader itself reads with simdjson, which says that a document is broken but not
// always where; this scan runs only then, so it builds nothing and keeps only member names.
//
// What it refuses: invalid UTF-8 (an initial byte-order mark is skipped); bad escapes and lone
// surrogates in \u escapes; raw control characters inside strings; numbers outside the RFC grammar
// (leading zeros, "+", NaN...); more than kProfundidadeMaxima nested arrays and objects (checked
// without recursion limits of the stack); anything after the root value.

constexpr int kProfundidadeMaxima = 64;

// Where the reader stopped: a member name or an array position (0-based).
struct SegmentoJson {
  QString nome;
  int indice = -1;
};

class ErroJson : public std::runtime_error {
 public:
  ErroJson(const QString& descricao, int linha, int coluna, std::vector<SegmentoJson> caminho);

  const QString& descricao() const { return m_descricao; }
  int linha() const { return m_linha; }    // from 1
  int coluna() const { return m_coluna; }  // characters from 1
  // The member names and array positions leading to the value being read when the error came.
  const std::vector<SegmentoJson>& caminho() const { return m_caminho; }

 private:
  QString m_descricao;
  int m_linha;
  int m_coluna;
  std::vector<SegmentoJson> m_caminho;
};

// Throws ErroJson (with a Portuguese description) at the first fault; returns when the whole
// document follows the grammar.
void ValidarJson(QByteArrayView documento);

}  // namespace cargabal::cli
